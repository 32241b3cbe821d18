/*
 * An event filter on the whole application notices a modal dialog window being shown and queues
 * respondTo for it. That call tries the answers in the order they were added and stops at the
 * first that takes the dialog's type. A dialog still visible afterwards adds a test failure and is
 * rejected, which ends its exec().
 */
#include "modal_watch.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <gtest/gtest.h>

ModalWatch::ModalWatch()
{
    QApplication::instance()->installEventFilter(this);
}

ModalWatch::~ModalWatch()
{
    QApplication::instance()->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog && dialog->isWindow() && dialog->isModal()) {
        // Queued: exec() shows the dialog before it starts the loop that an answer ends.
        QMetaObject::invokeMethod(
            this, [this, dialog = QPointer<QDialog>(dialog)] { respondTo(dialog); }, Qt::QueuedConnection);
    }
    // The event is only observed: the dialog must still receive it to be shown.
    return false;
}

void ModalWatch::respondTo(const QPointer<QDialog>& dialog)
{
    // The dialog may have closed or been destroyed while this call was queued.
    if (!dialog || !dialog->isVisible())
        return;
    const auto answered =
        std::find_if(answers.begin(), answers.end(), [&](const auto& answer) { return answer(dialog); });
    // An answer may close or even delete the dialog, so check again before touching it.
    if (!dialog || !dialog->isVisible())
        return;
    // A message box's text says more than its title.
    const QString text = dialog->property("text").toString();
    ADD_FAILURE() << "the modal " << dialog->metaObject()->className() << " \""
                  << (text.isEmpty() ? dialog->windowTitle() : text).toStdString() << "\" "
                  << (answered == answers.end() ? "has no answer in this test" : "stayed open after its answer")
                  << ": rejected";
    dialog->reject();
}
