#pragma once

#include <QRect>
#include <QWidget>

// Every window of the program is designed by its outer size, frame included.
// Qt sizes the client area, so take off a typical frame: 4 pixels each side,
// 30 for the title bar.
inline void SetOuterGeometry(QWidget* window, QRect outer)
{
    window->move(outer.topLeft());
    window->resize(outer.width() - 8, outer.height() - 34);
}
