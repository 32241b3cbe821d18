#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QWidget;

// A field of figures with its caption, which also names it to a screen
// reader, and its message beside it, which is also its description.
class SummaryField {
public:
    SummaryField(QFormLayout* form, const QString& caption, const QString& text = {});

    QLineEdit* edit() const { return edit_; }
    QLabel* message() const { return message_; }
    void setCaption(const QString& caption);
    void setMessage(const QString& message);
    void setVisible(bool visible);

private:
    QFormLayout* form_;
    QLabel* caption_;
    QWidget* row_;
    QLineEdit* edit_;
    QLabel* message_;
};
