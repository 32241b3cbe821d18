#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class PictureView;

// A graph picture as a screen reader sees it: a picture whose value is the
// t where its trace stands, over its x axis in the trace's steps (-4 to 4 in
// steps of 0.01 on the designed graphs), and whose name is the trace's
// readout once the trace shows; its description reads the trace where it
// stands too. A screen reader speaks a change of value with that name; it may
// also set the value to move the trace.
class PictureAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PictureAccessible(PictureView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    PictureView* view() const;
};

// Makes Qt give every PictureView a PictureAccessible; once is enough.
void InstallPictureAccessibility();
