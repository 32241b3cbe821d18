#include "graphs/drawing/text_images.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Qt's QT_MAX_CACHED_GLYPH_SIZE: glyphs from this size on are drawn as paths.
constexpr double kLargestCachedGlyph = 64;
// The images of a few pictures' texts at ratio 6.
constexpr qsizetype kMostKilobytes = 64 * 1024;

// A text drawn on a transparent image; `offset` places the image's top-left
// corner from the device pixel its baseline starts in.
struct TextImage {
    QImage image;
    QPoint offset;
};

QCache<QString, TextImage>& Images()
{
    static QCache<QString, TextImage> images(kMostKilobytes);
    return images;
}

// `fraction`: where in its first device pixel the baseline starts.
TextImage Drawn(const QString& text, const QFont& font, QColor colour, double ratio, QPointF fraction)
{
    // The glyphs' bounds at 1x, with room for hinting and antialiasing.
    const QRectF bounds = QFontMetricsF(font).boundingRect(text).adjusted(-1, -1, 1, 1);
    const QRect device = QRectF(bounds.topLeft() * ratio + fraction, bounds.size() * ratio).toAlignedRect();
    TextImage drawn{QImage(device.size(), QImage::Format_ARGB32_Premultiplied), device.topLeft()};
    drawn.image.fill(Qt::transparent);
    QPainter painter(&drawn.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(fraction - QPointF(device.topLeft()));
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(0, 0), text);
    return drawn;
}

TextImage CachedImage(const QString& text, const QFont& font, QColor colour, double ratio, QPointF fraction)
{
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(font.key(), colour.name(QColor::HexArgb), QString::number(ratio, 'g', 17),
                                 QString::number(fraction.x(), 'g', 17), QString::number(fraction.y(), 'g', 17), text);
    if (const TextImage* cached = Images().object(key))
        return *cached;
    const TextImage drawn = Drawn(text, font, colour, ratio, fraction);
    const auto kilobytes = std::max<qsizetype>(1, drawn.image.sizeInBytes() / 1024);
    Images().insert(key, new TextImage(drawn), kilobytes);
    return drawn;
}

}  // namespace

bool DrawsTextAsPaths(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    return device->devType() == QInternal::Image &&
           painter.font().pixelSize() * device->devicePixelRatioF() >= kLargestCachedGlyph;
}

void DrawTextImage(QPainter& painter, QPointF baseline, const QString& text)
{
    const double ratio = painter.device()->devicePixelRatioF();
    const QPointF start = baseline * ratio;
    const QPoint pixel(static_cast<int>(std::floor(start.x())), static_cast<int>(std::floor(start.y())));
    const TextImage drawn = CachedImage(text, painter.font(), painter.pen().color(), ratio, start - pixel);
    // In device pixels, one to one.
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(pixel + drawn.offset, drawn.image);
    painter.restore();
}
