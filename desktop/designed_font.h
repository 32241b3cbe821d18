#pragma once

#include <QFont>

// The windows are laid out in pixels for an 8-point sans-serif font, 11 pixels
// high; Liberation Sans has the metrics they were designed with. Every
// attribute of it is fixed, so that nothing of a desktop's font (its family,
// size, weight, slant or style name) slips into a designed window. Set on a
// window, it holds for its controls whatever font the desktop gives the
// application, at start-up or later; boxes and dialogs, windows of their own,
// keep the desktop's.
QFont DesignedFont();
