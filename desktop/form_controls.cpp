/*
 * Builds a captioned combo box and a push button with their screen reader texts; the parent owns
 * both, so callers must not delete them.
 */
#include "desktop/form_controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "desktop/push_button.h"

QComboBox* MakeChoice(QWidget* parent, QFormLayout* form, const QString& caption, std::span<const char* const> items)
{
    auto* choice = new QComboBox(parent);
    for (const char* item : items)
        choice->addItem(QString::fromUtf8(item));
    choice->setAccessibleName(caption);
    auto* label = new QLabel(caption, parent);
    // With a buddy, a mnemonic in the caption moves the focus to the choice.
    label->setBuddy(choice);
    form->addRow(label, choice);
    return choice;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& description)
{
    auto* button = new PushButton(parent);
    button->setText(caption);
    button->setAccessibleDescription(description);
    return button;
}
