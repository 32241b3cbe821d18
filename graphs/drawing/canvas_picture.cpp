/*
 * Renders one CanvasPicture as an image, an SVG or a PDF by running its draw callback on a Canvas
 * over the target device. Each renderer fixes the size and resolution before it creates the
 * canvas, then lets the canvas die in an inner block before it uses the result, because a pending
 * curve or hatching may be painted only at the canvas's end. Two helpers make the description and
 * file name texts.
 */
#include "graphs/drawing/canvas_picture.h"

#include "graphs/drawing/canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

constexpr double kLogicalDpi = 96;
constexpr double kInchesPerMetre = 1 / 0.0254;

}  // namespace

QString Description(const QStringList& texts)
{
    QStringList simplified;
    for (const QString& text : texts)
        simplified.append(text.simplified());
    return simplified.join(QStringLiteral("; "));
}

QString FileNamePart(const QString& text)
{
    QString part = text;
    for (QChar& c : part) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'+')
            c = u'_';
    }
    return part;
}

QImage RenderImage(const CanvasPicture& picture, qreal ratio, qreal scale)
{
    const qreal drawn = ratio * scale;
    // Rounded up so that a part-covered last column or row is kept: 101 pixels at 1.5 need 152.
    QImage image(static_cast<int>(std::ceil(picture.size.width() * drawn)),
                 static_cast<int>(std::ceil(picture.size.height() * drawn)), QImage::Format_RGB32);
    // The canvas draws in the picture's 1x pixels on a device of the drawn ratio.
    image.setDevicePixelRatio(drawn);
    {
        Canvas canvas(image, drawn == 1 ? Canvas::Rendering::PixelExact : Canvas::Rendering::Smooth);
        picture.draw(canvas);
    }
    // The pixels stay as drawn; only their stated ratio changes, so an image of scale 2 shows at
    // twice the picture's size.
    image.setDevicePixelRatio(ratio);
    const int dotsPerMetre = static_cast<int>(std::lround(kLogicalDpi * ratio * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray RenderSvg(const CanvasPicture& picture)
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(0, 0), picture.size));
    svg.setResolution(static_cast<int>(kLogicalDpi));
    svg.setTitle(picture.name);
    svg.setDescription(picture.description);
    {
        Canvas canvas(svg, Canvas::Rendering::Smooth);
        picture.draw(canvas);
    }
    return buffer.data();
}

QByteArray RenderPdf(const CanvasPicture& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(picture.name);
        pdf.setResolution(static_cast<int>(kLogicalDpi));
        // A 1x pixel is 0.75 pt, so 400 pixels become 300 pt; with no margins the canvas's origin
        // is the page corner.
        const QSizeF points = QSizeF(picture.size) * (72 / kLogicalDpi);
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        Canvas canvas(pdf, Canvas::Rendering::Smooth);
        picture.draw(canvas);
    }
    return buffer.data();
}
