/*
 * Clicks the focused button on Return or keypad Enter, and leaves other keys to QPushButton.
 */
#include "desktop/push_button.h"

#include <QKeyEvent>

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QPushButton::keyPressEvent(event);
    if (!event->isAutoRepeat())
        click();
    // Accepted on auto-repeat too, so that a held key does not travel on to the parent widget.
    event->accept();
}
