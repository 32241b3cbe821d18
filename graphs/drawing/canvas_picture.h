#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class Canvas;
class QIODevice;

// A picture described once, by what it draws on a canvas, and rendered for
// each target from that one description: an image at any pixel ratio, SVG, PDF.
struct CanvasPicture {
    QSize size;  // in 1x pixels
    std::function<void(Canvas&)> draw;
    QString name;         // what the picture is, for a screen reader
    QString description;  // the figures it shows, in words
    QString fileStem;     // proposed when it is saved, without a suffix
};

// The texts a picture prints, as one description: "Degrees of freedom = 10;
// t-value = 1.81; ..." (runs of blanks as one).
QString Description(const QStringList& texts);
// A field's text as part of a file name: letters, digits, '-' and '+' kept,
// anything else '_', so that the name holds no dot before its suffix.
QString FileNamePart(const QString& text);

// At a device pixel ratio, with that ratio set and its resolution recorded as
// 96 dpi times the ratio; the 1x image is pixel-exact.
QImage RenderImage(const CanvasPicture& picture, qreal ratio);

// Vector pictures of the same layout, texts kept as text.
QByteArray RenderSvg(const CanvasPicture& picture);
void WritePdf(const CanvasPicture& picture, QIODevice& device);
