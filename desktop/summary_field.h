#pragma once

#include <QString>
#include <optional>

#include "calc/decimal_number.h"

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

    // The figure as typed, with either decimal separator; nothing for an
    // empty field, and for one that is no number, with the message beside it.
    std::optional<double> figure();
    // The same as its exact decimal digits, as a typed level is read.
    std::optional<DecimalNumber> digits();
    bool isEmpty() const;

private:
    QFormLayout* form_;
    QLabel* caption_;
    QWidget* row_;
    QLineEdit* edit_;
    QLabel* message_;
};
