/*
 * A 5 ms timer looks for an open message box, since timers still run in the box's own event loop
 * while its caller waits.
 */
#include "box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

BoxWatcher::BoxWatcher()
{
    connect(&poll, &QTimer::timeout, this, &BoxWatcher::answerOpenBox);
    poll.start(5);
}

void BoxWatcher::answerOpenBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Read first, because the click closes the box.
    seen.push_back({box->windowTitle(), box->text(), box->icon()});
    box->button(QMessageBox::Ok)->click();
}

QStringList BoxWatcher::texts() const
{
    QStringList result;
    for (const Box& box : seen)
        result << box.text;
    return result;
}
