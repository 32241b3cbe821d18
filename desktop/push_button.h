#pragma once

#include <QPushButton>

// A push button that Return and keypad Enter press when it has the focus, as
// Space does: once per key press, auto-repeat pressing nothing more. It is
// never a default button, so it is drawn as any focused button, and Enter
// elsewhere in its window presses nothing.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
