#include "graphs/canvas.h"

#include <QFontMetrics>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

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

}  // namespace

Canvas::Canvas(QImage& image) : bounds_(image.rect()), painter_(&image)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    font_.setStyleStrategy(QFont::NoAntialias);
    setFontName(QStringLiteral("Arial"));
    setFontSize(8);
}

void Canvas::setFontName(const QString& name)
{
    font_.setFamily(FontFamilyFor(name));
    painter_.setFont(font_);
}

void Canvas::setFontSize(int points)
{
    font_.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    painter_.setFont(font_);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    if (right > left && bottom > top)
        painter_.fillRect(left, top, right - left, bottom - top, brushColor_);
}

void Canvas::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

// The line is stepped along its longer extent, one pixel per step, the end
// point left out. A 2-pixel pen adds the neighbour to the right of a steep line
// and below a flat one.
void Canvas::lineTo(int x, int y)
{
    const QPoint start = position_;
    position_ = QPoint(x, y);
    const int dx = x - start.x();
    const int dy = y - start.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const QPoint widening = std::abs(dy) > std::abs(dx) ? QPoint(1, 0) : QPoint(0, 1);

    QPolygon on;
    QPolygon off;
    for (int n = 0; n < steps; ++n) {
        const QPoint pixel = start + QPoint(ShareOf(dx, n, steps), ShareOf(dy, n, steps));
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

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), brushColor_);
    painter_.setPen(fontColor_);
    painter_.drawText(x, y + metrics.ascent(), text);
}

int Canvas::textWidth(const QString& text) const
{
    return painter_.fontMetrics().horizontalAdvance(text);
}

int Canvas::textHeight() const
{
    return painter_.fontMetrics().height();
}
