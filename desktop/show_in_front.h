#pragma once

class QWidget;

// Makes `window` visible, not modal, in front of the others and active, also
// when it was visible already: a minimised window is restored (a maximised
// one stays maximised).
void ShowInFront(QWidget* window);
