#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "ui/application_identity.h"

namespace {

void ShowModalBox(QMessageBox::Icon icon, const QString& text)
{
    QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, owner);
    box.exec();
    // Without a window manager nobody hands the focus back to the window the
    // box came from, and the next click would only activate it.
    if (owner)
        owner->activateWindow();
}

}  // namespace

void ShowMessage(const QString& text)
{
    ShowModalBox(QMessageBox::NoIcon, text);
}

QString WithFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString& message)
{
    ShowModalBox(QMessageBox::Critical, WithFullStop(message));
}
