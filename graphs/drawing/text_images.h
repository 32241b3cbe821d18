#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

class QPainter;

// Qt's raster engine draws a text whose glyphs are 64 device pixels or
// taller as paths, which costs a picture tens of milliseconds on a screen of
// pixel ratio 6 (a maximised graph on a 4K screen). Such a text is drawn that
// way once into an image of its own, kept for the next picture drawn at the
// same size, which puts the image in its place.

// True when `painter` paints on an image, where its font's glyphs would be drawn as paths.
bool DrawsTextAsPaths(const QPainter& painter);

// Draws `text` with its baseline starting at `baseline` (in the painter's
// coordinates), in the painter's font and pen colour, from its image.
void DrawTextImage(QPainter& painter, QPointF baseline, const QString& text);
