#pragma once

#include <QSize>
#include <QString>

class Canvas;

// The picture both graph windows show, in 1x pixels.
inline constexpr int kPictureWidth = 481;
inline constexpr int kPictureHeight = 321;
inline constexpr QSize kPictureSize{kPictureWidth, kPictureHeight};

// The card around a graph: silver, with the title at the top, a footer naming
// the calculator's web page after `footerLead`, and the blue plot area. Leaves
// the pen solid, white and 1 pixel wide and the font white 8-point Arial (the
// canvas's own font), as the graph's own texts and lines want them.
void DrawCard(Canvas& canvas, const QString& title, const QString& footerLead);
