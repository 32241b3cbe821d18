#pragma once

// Reading a rendered picture back: colours of pixels and where texts stand.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

QColor ColourAt(const QImage& picture, int x, int y);

// The pixels of one colour inside an area (the whole picture by default).
int CountOf(const QImage& picture, QColor colour, QRect area = {});
// The smallest rectangle holding every pixel of that colour; empty when none.
QRect BoundsOf(const QImage& picture, QColor colour, QRect area = {});

// The text as the canvas draws it on its own: a box TextWidth x TextHeight,
// the glyphs in the font colour on the brush colour.
QImage TextSample(const QString& text, int points, QColor fontColour, QColor brushColour);

// True when the picture holds exactly that sample with its top-left corner at (x, y).
bool ShowsTextAt(const QImage& picture, int x, int y, const QString& text, int points, QColor fontColour,
                 QColor brushColour);
// Where the picture holds exactly that sample (its top-left corner, the
// topmost and then leftmost); nothing when it holds it nowhere.
std::optional<QPoint> WhereTextShows(const QImage& picture, const QString& text, int points, QColor fontColour,
                                     QColor brushColour);
