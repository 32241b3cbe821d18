#pragma once

#include <QLineEdit>

// A read-only field that shows a result, in the desktop's 3-D light colour
// where that sets it apart from the input fields and keeps its text readable,
// else in the nearest colour that does (a dark desktop may make the two all
// but the same). It follows the desktop's colours when they change.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void followDesktopColours();
};
