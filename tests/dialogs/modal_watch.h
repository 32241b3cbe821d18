#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

// Answers every modal dialog that opens while it lives, as a user would, with
// the first answer given for its type, once the dialog's own event loop runs.
// No test waits inside a dialog's exec(): a dialog that no answer is given
// for, or that its answer leaves open, fails the running test, naming the
// dialog, and is rejected at once.
class ModalWatch : public QObject {
public:
    ModalWatch();
    ~ModalWatch() override;

    template <class Dialog> void answer(std::function<void(Dialog*)> respond)
    {
        answers.push_back([respond = std::move(respond)](QDialog* dialog) {
            auto* typed = qobject_cast<Dialog*>(dialog);
            if (typed)
                respond(typed);
            return typed != nullptr;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void respondTo(const QPointer<QDialog>& dialog);

    std::vector<std::function<bool(QDialog*)>> answers;
};
