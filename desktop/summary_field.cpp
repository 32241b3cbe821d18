/*
 * Builds one row of a form, a caption, a line edit and a message label, and reads the edit's text
 * as a number. The two readers return nothing both for a blank field and for a bad one; isEmpty()
 * tells them apart, and only the bad one sets a message. Neither reader clears an earlier message.
 */
#include "desktop/summary_field.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "calc/conversion_errors.h"
#include "calc/number_parsing.h"

// Members initialise in declaration order, so row_ must stay declared before edit_ and message_,
// which take it as parent.
SummaryField::SummaryField(QFormLayout* form, const QString& caption, const QString& text)
    : form_(form), caption_(new QLabel(form->parentWidget())), row_(new QWidget(form->parentWidget())),
      edit_(new QLineEdit(text, row_)), message_(new QLabel(row_))
{
    auto* layout = new QHBoxLayout(row_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    // Stretch 1 gives the message all the width the fixed edit leaves.
    layout->addWidget(message_, 1);
    // The field keeps its width whatever the message says; a long message
    // wraps rather than widen the window.
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000000")));
    message_->setWordWrap(true);
    caption_->setBuddy(edit_);
    setCaption(caption);
    form->addRow(caption_, row_);
}

void SummaryField::setCaption(const QString& caption)
{
    caption_->setText(caption);
    edit_->setAccessibleName(caption);
}

void SummaryField::setMessage(const QString& message)
{
    message_->setText(message);
    edit_->setAccessibleDescription(message);
}

void SummaryField::setVisible(bool visible)
{
    // The form knows the row by row_, the widget given to addRow(); its caption hides with it.
    form_->setRowVisible(row_, visible);
}

bool SummaryField::isEmpty() const
{
    // Blanks alone count as empty.
    return edit_->text().trimmed().isEmpty();
}

std::optional<double> SummaryField::figure()
{
    if (isEmpty())
        return std::nullopt;
    try {
        return StringToFloat(edit_->text().toStdString());
    } catch (const FloatingPointOverflow&) {
        setMessage(QStringLiteral("Not a finite number"));
    } catch (const ConversionError&) {
        setMessage(QStringLiteral("Not a number"));
    }
    return std::nullopt;
}

std::optional<DecimalNumber> SummaryField::digits()
{
    if (isEmpty())
        return std::nullopt;
    if (const std::optional<DecimalNumber> number = StringToDecimal(edit_->text().toStdString()))
        return Normalised(*number);
    setMessage(QStringLiteral("Not a number"));
    return std::nullopt;
}
