#pragma once

#include <QImage>
#include <QString>

class Canvas;

// The picture both graph windows show, in pixels.
inline constexpr int kPictureWidth = 481;
inline constexpr int kPictureHeight = 321;

QImage NewPicture();

// The card around a graph: silver, with the title at the top, a footer naming
// the calculator's web page after `footerLead`, and the blue plot area. Leaves
// the pen solid, white and 1 pixel wide and the font white 8-point Arial, as
// the graph's own texts and lines want them.
void DrawCard(Canvas& canvas, const QString& title, const QString& footerLead);
