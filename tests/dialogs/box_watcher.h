#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <vector>

#include "modal_watch.h"

// Answers every message box that opens while it lives, as a user would, by
// pressing its OK button, and remembers what each one said. Further answers
// for other dialogs may be added.
class BoxWatcher : public ModalWatch {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };

    BoxWatcher();

    const std::vector<Box>& boxes() const { return seen; }
    // The texts of the boxes seen, in order.
    QStringList texts() const;

private:
    std::vector<Box> seen;
};
