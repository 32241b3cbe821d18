#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

// Answers every message box that opens while it lives, as a user would with
// OK, and remembers what each one said.
class BoxWatcher : public QObject {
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
    void answerOpenBox();

    QTimer poll;
    std::vector<Box> seen;
};
