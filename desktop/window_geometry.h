#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Every window of the program is designed by its outer size, frame included,
// at a fixed place. Qt sizes the client area, so until a window manager has
// framed the window its frame is estimated as a typical one.
inline constexpr QMargins kEstimatedFrame{4, 30, 4, 4};

// Sizes `window` for `outer` and puts it there. When it is shown for the first
// time it stays there if its whole frame fits in the available area of the
// screen the user works on; otherwise it moves the least distance that makes
// it fit. Once the window manager has framed it, the real frame is checked
// again the same way. Where the user moves it afterwards, it stays.
void SetOuterGeometry(QWidget* window, QRect outer);

// Sizes `window` for a client area of `wanted`, held to its screen's
// available area, and centres it there: for a window of our own, laid out by
// layouts in the desktop's font.
void CentreInAvailableArea(QWidget* window, QSize wanted);

// Where a frame's top-left corner goes so that the frame lies in `available`,
// moved the least distance; a frame larger than `available` keeps its top-left
// corner at that side's start.
QPoint FittedTopLeft(QRect frame, QRect available);
