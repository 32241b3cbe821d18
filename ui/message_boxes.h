#pragma once

#include <QString>
#include <exception>
#include <utility>

// A modal box with the application title, the text and an OK button.
void ShowMessage(const QString& text);

// The box for an error that a handler did not handle itself: critical icon,
// the error's message with a full stop added where the message needs one.
void ShowErrorBox(const QString& message);

// The message as the error box shows it: a full stop is added when the last
// character sorts after '.' (a letter or digit; not a closing parenthesis).
QString WithFullStop(const QString& message);

// Runs one event handler. An error that leaves it ends the handler at that
// step, is shown in the error box, and the program goes on: no exception may
// cross Qt's event dispatch. Returns whether the handler ran to its end.
template <typename Handler> bool RunGuarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromStdString(error.what()));
        return false;
    }
}
