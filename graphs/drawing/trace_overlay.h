#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>

class QPainter;

// The trace drawn over a graph picture, never into it: a thin guide from the
// x axis up to the curve, a point on the curve, and beside it a box with the
// readout, which never covers the point and stays inside the picture.
struct TraceOverlay {
    QPointF point;      // the curve's exact point, in 1x pixels (GraphTrace::pointAt)
    QStringList lines;  // the readout
};

// What the overlay covers, in 1x pixels of the picture: all that a move repaints.
QRectF TraceOverlayArea(const TraceOverlay& overlay);

// Paints with a painter whose transform takes the picture's 1x pixels to the
// device. Guide and box edges fall on whole device pixels, so they stay crisp
// at any pixel ratio and scale; colours are the picture's own, whatever the
// desktop's palette.
void DrawTraceOverlay(QPainter& painter, const TraceOverlay& overlay);
