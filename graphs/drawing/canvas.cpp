#include "graphs/drawing/canvas.h"

#include "graphs/drawing/text_images.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The hatch's lines, pixels apart along a row.
constexpr int kHatchSpacing = 6;

// The pictures name the font "Arial"; its metric-compatible twin from
// fonts-liberation draws them, so text takes the same room everywhere.
QString FontFamilyFor(const QString& name)
{
    return name == QLatin1String("Arial") ? QStringLiteral("Liberation Sans") : name;
}

// n/steps of the way along d, to the nearest pixel (halves away from the start).
int ShareOf(int d, int n, int steps)
{
    const long long twice = 2LL * d * n;
    const long long rounded = (std::llabs(twice) + steps) / (2LL * steps);
    return static_cast<int>(twice < 0 ? -rounded : rounded);
}

// A line is stepped along its longer extent, one pixel per step.
int StepsOf(QPoint d)
{
    return std::max(std::abs(d.x()), std::abs(d.y()));
}

// A 2-pixel pen adds the neighbour to the right of a steep line and below a flat one.
QPoint WideningOf(QPoint d)
{
    return std::abs(d.y()) > std::abs(d.x()) ? QPoint(1, 0) : QPoint(0, 1);
}

// A font of the picture's own: a default font would copy the application's,
// which a desktop may make bold or slanted, and the painter would fill in
// from it what the font leaves unset.
QFont PictureFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// Texts are measured as the 1x picture draws them, on every device.
const QPaintDevice* OneXDevice()
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return &device;
}

QRect LogicalBounds(const QPaintDevice& device)
{
    const double ratio = device.devicePixelRatioF();
    return QRect(0, 0, static_cast<int>(std::ceil(device.width() / ratio)),
                 static_cast<int>(std::ceil(device.height() / ratio)));
}

// The distance of p from the line through a and b.
double DistanceFromLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / length;
}

// The polyline without the points that lie within a twentieth of a pixel of
// a straight run through their neighbours: the stroke looks the same with
// about a third of the points, which the antialiasing stroker pays for one by
// one. A run is checked over at most kLongestRun points, to bound the cost.
QPolygonF Simplified(const QPolygonF& line)
{
    constexpr double kTolerance = 0.05;
    constexpr int kLongestRun = 64;
    QPolygonF kept{line.constFirst()};
    int from = 0;
    for (int i = 2; i < line.size(); ++i) {
        const bool straight =
            i - from <= kLongestRun && std::all_of(line.begin() + from + 1, line.begin() + i, [&](QPointF p) {
                return DistanceFromLine(p, line[from], line[i]) <= kTolerance;
            });
        if (!straight) {
            kept.append(line[i - 1]);
            from = i - 1;
        }
    }
    kept.append(line.constLast());
    return kept;
}

}  // namespace

Canvas::Canvas(QPaintDevice& device, Rendering rendering)
    : rendering_(rendering), bounds_(LogicalBounds(device)), painter_(&device), font_(PictureFont()),
      metrics_(font_, OneXDevice())
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, rendering_ == Rendering::Smooth);
    font_.setStyleStrategy(QFont::NoAntialias);
    setFontName(QStringLiteral("Arial"));
    setFontSize(8);
}

Canvas::~Canvas()
{
    strokeCurve();
}

void Canvas::setPenStyle(PenStyle style)
{
    strokeCurve();
    penStyle_ = style;
}

void Canvas::setPenColor(QColor color)
{
    strokeCurve();
    penColor_ = color;
}

void Canvas::setPenWidth(int width)
{
    strokeCurve();
    penWidth_ = width;
}

void Canvas::setFontName(const QString& name)
{
    QFont font = font_;
    font.setFamily(FontFamilyFor(name));
    setFont(font);
}

void Canvas::setFontSize(int points)
{
    QFont font = font_;
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    setFont(font);
}

void Canvas::setFont(QFont font)
{
    font_ = font;
    metrics_ = QFontMetrics(font_, OneXDevice());
    if (rendering_ == Rendering::Smooth)
        font.setStyleStrategy(QFont::PreferAntialias);
    painter_.setFont(font);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    strokeCurve();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (right > left && bottom > top)
        painter_.fillRect(left, top, right - left, bottom - top, brushColor_);
}

void Canvas::moveTo(int x, int y)
{
    moveTo(CanvasPoint{QPoint(x, y), QPointF(x, y)});
}

void Canvas::moveTo(CanvasPoint point)
{
    position_ = point.pixel;
    exactPosition_ = point.exact;
}

void Canvas::lineTo(int x, int y)
{
    strokeCurve();
    const QPoint start = position_;
    moveTo(x, y);
    if (rendering_ == Rendering::PixelExact)
        plotLine(start, position_);
    else
        strokeLine(start, position_);
}

void Canvas::lineTo(CanvasPoint point)
{
    if (rendering_ == Rendering::PixelExact) {
        lineTo(point.pixel.x(), point.pixel.y());
        return;
    }
    const QPointF start = exactPosition_ + kPixelCentre;
    moveTo(point);
    if (!curve_.isEmpty() && curve_.constLast() != start)
        strokeCurve();
    if (curve_.isEmpty())
        curve_.append(start);
    curve_.append(exactPosition_ + kPixelCentre);
}

void Canvas::strokeCurve()
{
    paintHatch();
    // In short runs: the antialiasing rasterizer takes markedly longer over
    // one long path, and the runs meet where the curve barely turns, so their
    // flat ends join unseen.
    constexpr qsizetype kRun = 16;
    if (curve_.size() > 1) {
        const QPolygonF line = Simplified(curve_);
        for (qsizetype k = 0; k + 1 < line.size(); k += kRun)
            stroke(line.mid(k, kRun + 1));
    }
    curve_.clear();
}

void Canvas::fillBelow(CanvasPoint from, CanvasPoint to, int bottom)
{
    if (brushStyle_ == BrushStyle::Hatched) {
        hatchBelow(from, to, bottom);
        return;
    }
    if (rendering_ == Rendering::PixelExact) {
        fillRect(from.pixel.x(), from.pixel.y(), to.pixel.x(), bottom);
        return;
    }
    const int left = from.pixel.x();
    const int right = to.pixel.x();
    if (right <= left)
        return;
    // Up to the centre line of the curve's stroke, which covers the top edge.
    const QPointF a = from.exact + kPixelCentre;
    const QPointF b = to.exact + kPixelCentre;
    const auto curveAt = [&](double x) {
        return b.x() == a.x() ? a.y() : a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
    };
    const QPolygonF area{
        {QPointF(left, curveAt(left)), QPointF(right, curveAt(right)), QPointF(right, bottom), QPointF(left, bottom)}};
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(brushColor_);
    painter_.drawPolygon(area);
}

void Canvas::hatchBelow(CanvasPoint from, CanvasPoint to, int bottom)
{
    const int left = from.pixel.x();
    const int right = to.pixel.x();
    if (rendering_ == Rendering::PixelExact) {
        QPolygon hatch;
        for (int y = from.pixel.y(); y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((x + y) % kHatchSpacing == 0 && bounds_.contains(x, y))
                    hatch.append(QPoint(x, y));
        painter_.setPen(QPen(brushColor_, 1));
        painter_.drawPoints(hatch);
        return;
    }
    if (right <= left)
        return;
    const QPointF a = from.exact + kPixelCentre;
    const QPointF b = to.exact + kPixelCentre;
    const auto curveAt = [&](double x) {
        return b.x() == a.x() ? a.y() : a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
    };
    const bool continues = !hatchTop_.isEmpty() && hatchTop_.constLast().x() == left && hatchBottom_ == bottom &&
                           hatchColor_ == brushColor_;
    if (!continues)
        paintHatch();
    hatchTop_.append(QPointF(left, curveAt(left)));
    hatchTop_.append(QPointF(right, curveAt(right)));
    hatchBottom_ = bottom;
    hatchColor_ = brushColor_;
}

// The run's area cut out of lines one 1x pixel wide through the centres of
// the pixels PixelExact paints: a filled path, which every device draws alike.
void Canvas::paintHatch()
{
    if (hatchTop_.isEmpty())
        return;
    QPolygonF outline = hatchTop_;
    outline << QPointF(hatchTop_.constLast().x(), hatchBottom_) << QPointF(hatchTop_.constFirst().x(), hatchBottom_);
    hatchTop_.clear();
    QPainterPath area;
    area.addPolygon(outline);
    area.closeSubpath();

    const QRectF box = area.boundingRect().adjusted(-1, -1, 1, 1);
    const double halfWidth = std::sqrt(0.5);  // across a line x + y = c, half a pixel
    QPainterPath lines;
    const double lowest = box.left() + box.top();
    for (double c = std::ceil((lowest - 1) / kHatchSpacing) * kHatchSpacing + 1;
         c - halfWidth < box.right() + box.bottom(); c += kHatchSpacing) {
        lines.addPolygon(
            QPolygonF{{QPointF(c - halfWidth - box.top(), box.top()), QPointF(c + halfWidth - box.top(), box.top()),
                       QPointF(c + halfWidth - box.bottom(), box.bottom()),
                       QPointF(c - halfWidth - box.bottom(), box.bottom())}});
        lines.closeSubpath();
    }
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.fillPath(area.intersected(lines), hatchColor_);
}

// The line is stepped along its longer extent, the end point left out.
void Canvas::plotLine(QPoint start, QPoint end)
{
    const QPoint d = end - start;
    const int steps = StepsOf(d);
    const QPoint widening = WideningOf(d);

    QPolygon on;
    QPolygon off;
    for (int n = 0; n < steps; ++n) {
        const QPoint pixel = start + QPoint(ShareOf(d.x(), n, steps), ShareOf(d.y(), n, steps));
        const bool isOn = penStyle_ == PenStyle::Solid || n % 6 < 3;
        for (int w = 0; w < penWidth_; ++w) {
            const QPoint p = pixel + w * widening;
            if (bounds_.contains(p))
                (isOn ? on : off).append(p);
        }
    }
    if (!on.isEmpty()) {
        painter_.setPen(QPen(penColor_, 1));
        painter_.drawPoints(on);
    }
    if (!off.isEmpty()) {
        painter_.setPen(QPen(brushColor_, 1));
        painter_.drawPoints(off);
    }
}

// From the outer edge of the first pixel to the outer edge of the last one
// (the end point left out), centred on the pixels the pen covers.
void Canvas::strokeLine(QPoint start, QPoint end)
{
    const QPoint d = end - start;
    const int steps = StepsOf(d);
    if (steps == 0)
        return;
    const QPointF halfStep = QPointF(d) / (2.0 * steps);
    const QPointF first = start + kPixelCentre + QPointF(WideningOf(d)) * ((penWidth_ - 1) / 2.0);
    const QPointF last = first + QPointF(d) * ((steps - 1.0) / steps);
    stroke(QPolygonF{{first - halfStep, last + halfStep}});
}

// Antialiased, in the pen's width, ending flat at the given ends; a dotted
// stroke's gaps in the brush colour.
void Canvas::stroke(const QPolygonF& line)
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(penColor_, penWidth_, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    if (penStyle_ == PenStyle::Dotted) {
        QPen gaps = pen;
        gaps.setColor(brushColor_);
        painter_.setPen(gaps);
        painter_.drawPolyline(line);
        // In pen widths: 3 pixels on, 3 off.
        const double length = 3.0 / penWidth_;
        pen.setDashPattern({length, length});
    }
    painter_.setPen(pen);
    painter_.drawPolyline(line);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    strokeCurve();
    fillRect(x, y, x + metrics_.horizontalAdvance(text), y + metrics_.height());
    painter_.setPen(fontColor_);
    const QPointF baseline(x, y + metrics_.ascent());
    if (DrawsTextAsPaths(painter_))
        DrawTextImage(painter_, baseline, text);
    else
        painter_.drawText(baseline, text);
}

int Canvas::textWidth(const QString& text) const
{
    return metrics_.horizontalAdvance(text);
}

int Canvas::textHeight() const
{
    return metrics_.height();
}
