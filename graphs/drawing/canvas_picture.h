#pragma once

#include "graphs/drawing/graph_trace.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class Canvas;

// A picture described once, by what it draws on a canvas (`draw`), and
// rendered for every target from that one description by one of the canvas's
// two renderers (Canvas::Rendering):
// - PixelExact, for the 1x image: the designed pixels, nothing antialiased;
// - Smooth, for an image at any other pixel ratio, SVG and PDF: the same
//   layout with antialiased lines and a curve through its exact points.
// Beyond smoothness they differ in two ways. Where a fill meets the curve:
// PixelExact fills a slice under the curve up to the curve's row at the
// slice's left edge, Smooth up to the curve itself. And in paint order:
// PixelExact paints each call as it comes, so a fill covers the curve drawn
// before it, while Smooth strokes a curve after the fills drawn along it.
struct CanvasPicture {
    QSize size;  // in 1x pixels
    std::function<void(Canvas&)> draw;
    QString name;         // what the picture is, for a screen reader
    QString description;  // the figures it shows, in words
    QString fileStem;     // proposed when it is saved, without a suffix
    GraphTrace trace;     // what the trace over the picture reads
};

// The texts a picture prints, as one description: "Degrees of freedom = 10;
// t-value = 1.81; ..." (runs of blanks as one).
QString Description(const QStringList& texts);
// A field's text as part of a file name: letters, digits, '-' and '+' kept,
// anything else '_', so that the name holds no dot before its suffix.
QString FileNamePart(const QString& text);

// At a device pixel ratio, with that ratio set and its resolution recorded as
// 96 dpi times the ratio; the 1x image is pixel-exact. Shown `scale` times its
// size, it is drawn afresh at `scale` times the ratio: its pixels are those of
// the picture at that ratio, its resolution that of `ratio`.
QImage RenderImage(const CanvasPicture& picture, qreal ratio, qreal scale = 1);

// Vector pictures of the same layout, texts kept as text, as the bytes of
// their files.
QByteArray RenderSvg(const CanvasPicture& picture);
QByteArray RenderPdf(const CanvasPicture& picture);
