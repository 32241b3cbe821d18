#pragma once

#include <QFont>
#include <QString>

// The main window's explanation memo, thirteen lines.
QString ExplanationText();

// The closing window's memo, five lines.
QString ClosingText();

// The memos' font: the window's, set 2 percent tighter. Liberation Sans is a
// little wider than the font the memos were laid out for, and their longest
// lines would wrap by a few pixels, pushing the last line out of sight.
QFont MemoFont(QFont windowFont);
