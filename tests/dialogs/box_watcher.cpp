#include "box_watcher.h"

#include <QAbstractButton>

BoxWatcher::BoxWatcher()
{
    answer<QMessageBox>([this](QMessageBox* box) {
        seen.push_back({box->windowTitle(), box->text(), box->icon()});
        // A box without OK, such as a question, stays open: the watch then fails the test.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
    });
}

QStringList BoxWatcher::texts() const
{
    QStringList result;
    for (const Box& box : seen)
        result << box.text;
    return result;
}
