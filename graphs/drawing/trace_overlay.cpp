#include "graphs/drawing/trace_overlay.h"

#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointRadius = 3;
constexpr double kBoxGap = 8;      // between the point and the box
constexpr double kBoxPadding = 4;  // between the box's edge and its text
constexpr double kPictureMargin = 2;

// The picture's own 8-point Arial, 11 pixels at 1x; unhinted, so that its
// text is as wide, in 1x pixels, at every pixel ratio as the box made for it.
QFont ReadoutFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Layout {
    QPointF point;  // where the point is drawn: the exact place at its pixel's centre
    QRectF box;
    double lineHeight;
    double ascent;
};

Layout LayOut(const TraceOverlay& overlay)
{
    const QFontMetricsF metrics(ReadoutFont());
    double textWidth = 0;
    for (const QString& line : overlay.lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const QSizeF size(textWidth + 2 * kBoxPadding,
                      metrics.height() * static_cast<double>(overlay.lines.size()) + 2 * kBoxPadding);

    // Right of the point, or left of it where the right would leave the picture;
    // a gap either side keeps the point in view.
    const QPointF point = overlay.point + kPixelCentre;
    double left = point.x() + kBoxGap;
    if (left + size.width() > kPictureWidth - kPictureMargin)
        left = point.x() - kBoxGap - size.width();
    const double top =
        std::clamp(point.y() - size.height() / 2, kPictureMargin, kPictureHeight - kPictureMargin - size.height());
    return {point, QRectF(QPointF(left, top), size), metrics.height(), metrics.ascent()};
}

// A rectangle of the picture moved out to whole device pixels.
QRectF OnDevicePixels(const QTransform& toDevice, const QRectF& rect)
{
    const QRectF device = toDevice.mapRect(rect);
    const QRectF whole(QPointF(std::floor(device.left()), std::floor(device.top())),
                       QPointF(std::ceil(device.right()), std::ceil(device.bottom())));
    return toDevice.inverted().mapRect(whole);
}

// A line as thin as the picture's 1-pixel lines on this device, at least one device pixel.
double LineWidth(const QTransform& toDevice)
{
    const double scale = toDevice.m11();
    return std::max(1.0, std::round(scale)) / scale;
}

// From the x axis up to the point, on the whole device pixels nearest to the point's column.
void DrawGuide(QPainter& painter, const Layout& layout, double width)
{
    const QTransform& toDevice = painter.deviceTransform();
    const QPointF top = toDevice.map(layout.point);
    const QPointF bottom = toDevice.map(QPointF(layout.point.x(), kOriginY + kPixelCentre.y()));
    const double deviceWidth = width * toDevice.m11();
    const double left = std::round(top.x() - deviceWidth / 2);
    const QRectF guide(QPointF(left, std::round(top.y())), QPointF(left + deviceWidth, std::round(bottom.y())));
    painter.fillRect(toDevice.inverted().mapRect(guide), kYellow);
}

void DrawBox(QPainter& painter, const Layout& layout, const QStringList& lines, double width)
{
    const QRectF outer = OnDevicePixels(painter.deviceTransform(), layout.box);
    painter.fillRect(outer, kBlack);
    painter.fillRect(outer.adjusted(width, width, -width, -width), kWhite);
    painter.setPen(kBlack);
    painter.setFont(ReadoutFont());
    QPointF baseline = layout.box.topLeft() + QPointF(kBoxPadding, kBoxPadding + layout.ascent);
    for (const QString& line : lines) {
        painter.drawText(baseline, line);
        baseline.ry() += layout.lineHeight;
    }
}

void DrawPoint(QPainter& painter, const Layout& layout, double width)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kBlack, width));
    painter.setBrush(kYellow);
    painter.drawEllipse(layout.point, kPointRadius, kPointRadius);
}

}  // namespace

QRectF TraceOverlayArea(const TraceOverlay& overlay)
{
    const Layout layout = LayOut(overlay);
    const double reach = kPointRadius + 1;  // the point's outline and its antialiasing
    const QRectF point(layout.point - QPointF(reach, reach), layout.point + QPointF(reach, reach));
    const QRectF guide(QPointF(layout.point.x() - 1, layout.point.y()), QPointF(layout.point.x() + 1, kOriginY + 1));
    // A pixel more all round for the edges moved out to device pixels.
    return layout.box.united(point).united(guide).adjusted(-1, -1, 1, 1);
}

void DrawTraceOverlay(QPainter& painter, const TraceOverlay& overlay)
{
    const Layout layout = LayOut(overlay);
    const double width = LineWidth(painter.deviceTransform());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGuide(painter, layout, width);
    DrawBox(painter, layout, overlay.lines, width);
    DrawPoint(painter, layout, width);
    painter.restore();
}
