#include "desktop/show_in_front.h"

#include <QWidget>

void ShowInFront(QWidget* window)
{
    // show() alone leaves a minimised window minimised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
