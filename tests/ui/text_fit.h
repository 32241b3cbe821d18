#pragma once

class QPlainTextEdit;
class QWidget;

// Whether a control shows its whole text in the font it has, as Qt lays it
// out: a caption, a button, a field or a memo.
void ExpectTextFits(const QWidget* control);

// Each line of a memo stays on one line, and the last one is wholly inside
// the memo.
void ExpectEveryLineWholeAndVisible(const QPlainTextEdit* memo);
