#pragma once

#include <QString>
#include <span>

class QComboBox;
class QFormLayout;
class QPushButton;
class QWidget;

// A choice in a form, its caption beside it as its label, its buddy and its
// name for a screen reader; the items in their order.
QComboBox* MakeChoice(QWidget* parent, QFormLayout* form, const QString& caption, std::span<const char* const> items);

// A button that Enter presses too, with its description for a screen reader.
QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& description);
