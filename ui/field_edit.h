#pragma once

#include <QLineEdit>
#include <functional>

// An input field with the two events the calculator's fields react to besides
// a change of text: a click (press and release inside it) and leaving it.
//
// Leaving means the focus moved to another control of the same window; the
// window losing activation (a box, a menu, another window) is no leaving.
// When the exit handler fails, its error box has been shown and the focus
// goes back into the field as if it had never left: the control it had moved
// to runs no exit handler on the way back, and a mouse click that moved the
// focus away does not go on to press the control it landed on.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget* parent);

    void setExitHandler(std::function<void()> handler);

signals:
    void clicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool focusMovedWithinWindow(const QFocusEvent* event) const;

    std::function<void()> exitHandler;
    bool pressedInside = false;
};
