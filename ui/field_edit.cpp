#include "ui/field_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include "ui/message_boxes.h"

namespace {

// Eats the mouse press that is being delivered to the window right now, and
// its release, so that a click which moved the focus out of a field whose
// exit failed does not also press a button. Removes itself once the event
// loop is back in control.
class ClickSwallower : public QObject {
public:
    explicit ClickSwallower(QWidget* window) : QObject(window), watchedWindow(window)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* widget = qobject_cast<QWidget*>(watched);
            return widget && widget->window() == watchedWindow;
        }
        default:
            return false;
        }
    }

private:
    QWidget* watchedWindow;
};

// Set while a field whose exit failed takes the focus back: the control the
// focus had moved to is left on the way, but in effect the focus never
// reached it, so its exit handler must not run.
bool focusReturning = false;

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent)
{
}

void FieldEdit::setExitHandler(std::function<void()> handler)
{
    exitHandler = std::move(handler);
}

bool FieldEdit::focusMovedWithinWindow(const QFocusEvent* event) const
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return false;
    // Qt has already made the new widget the focus widget when this one hears
    // of losing it.
    const QWidget* next = QApplication::focusWidget();
    return next && next != this && next->window() == window();
}

void FieldEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!exitHandler || focusReturning || !focusMovedWithinWindow(event))
        return;
    if (RunGuarded(exitHandler))
        return;
    if (event->reason() == Qt::MouseFocusReason)
        new ClickSwallower(window());
    const QScopedValueRollback returning(focusReturning, true);
    setFocus(Qt::OtherFocusReason);
}

void FieldEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    pressedInside = event->button() == Qt::LeftButton;
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click =
        pressedInside && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressedInside = false;
    if (click)
        emit clicked();
}
