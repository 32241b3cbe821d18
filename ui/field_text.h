#pragma once

#include <QLineEdit>
#include <string>

// The calculator's number routines work on std::string; fields hold QString.
inline std::string Text(const QLineEdit* field)
{
    return field->text().toStdString();
}

inline void SetText(QLineEdit* field, const std::string& text)
{
    field->setText(QString::fromStdString(text));
}
