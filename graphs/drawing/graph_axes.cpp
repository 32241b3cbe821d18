#include "graphs/drawing/graph_axes.h"

#include "calc/number_format.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kTickLength = 4;

// The offset of a value from the origin, in pixels: the quotient stored as a
// double. Beyond a million pixels nothing more can show, so the offset stops
// there, before it is stored: a t of 1e12 would overflow an int when rounded,
// and a quotient beyond a double's range has no double.
double ExactOffset(long double quotient)
{
    constexpr long double kFarOff = 1e6;
    return static_cast<double>(std::clamp(quotient, -kFarOff, kFarOff));
}

double XOffset(const GraphAxes& axes, long double x)
{
    return ExactOffset((x - axes.XAxisMin) * axes.XAxisLength / (axes.XAxisMax - axes.XAxisMin));
}

double YOffset(const GraphAxes& axes, long double y)
{
    return ExactOffset((y - axes.YAxisMin) * axes.YAxisLength / (axes.YAxisMax - axes.YAxisMin));
}

// "%W.Df" with D decimals in a field at least D + 2 wide.
std::string LabelFormat(int decimals)
{
    std::string format = "%";
    format.append(std::to_string(decimals + 2)).append(".").append(std::to_string(decimals)).append("f");
    return format;
}

QString Label(int decimals, long double value)
{
    return QString::fromStdString(Format(LabelFormat(decimals), value));
}

void DrawYTicks(Canvas& canvas, const GraphAxes& axes)
{
    const int top = kOriginY - axes.YAxisLength;
    for (int k = 0; k <= axes.YIntervals; ++k) {
        const long double share = static_cast<long double>(k) / axes.YIntervals;
        const int y = RoundHalfEvenToInt(share * axes.YAxisLength + top);
        canvas.moveTo(kOriginX, y);
        canvas.lineTo(kOriginX - kTickLength, y);

        // From the top down; the share of the axis is stored as a double first.
        const double fromTop = static_cast<double>(share * (axes.YAxisMax - axes.YAxisMin));
        const QString label =
            Label(axes.YDecimals, (axes.YAxisMax - static_cast<long double>(fromTop)) / axes.YLabelDivisor);
        // Ends 6 pixels left of the axis, centred on its tick.
        canvas.textOut(kOriginX - 6 - canvas.textWidth(label), y - RoundHalfEvenToInt(canvas.textHeight() * 0.5L),
                       label);
    }
}

void DrawXTicks(Canvas& canvas, const GraphAxes& axes)
{
    int value = axes.XAxisMin / axes.XTickStep * axes.XTickStep;
    if (value < axes.XAxisMin)
        value += axes.XTickStep;
    for (; value <= axes.XAxisMax; value += axes.XTickStep) {
        const int x = ColumnOf(axes, value);
        canvas.moveTo(x, kOriginY);
        canvas.lineTo(x, kOriginY + kTickLength);
        // 8 pixels left of the tick, 8 below its end.
        canvas.textOut(x - 8, kOriginY + 12, Label(axes.XDecimals, value));
    }
}

}  // namespace

int ColumnOf(const GraphAxes& axes, long double x)
{
    return kOriginX + RoundHalfEvenToInt(XOffset(axes, x));
}

int RowOf(const GraphAxes& axes, long double y)
{
    return kOriginY - RoundHalfEvenToInt(YOffset(axes, y));
}

long double XAt(const GraphAxes& axes, double column)
{
    return axes.XAxisMin +
           (column - kOriginX) * static_cast<long double>(axes.XAxisMax - axes.XAxisMin) / axes.XAxisLength;
}

CanvasPoint PointOf(const GraphAxes& axes, long double x, long double y)
{
    return {QPoint(ColumnOf(axes, x), RowOf(axes, y)),
            QPointF(kOriginX + XOffset(axes, x), kOriginY - YOffset(axes, y))};
}

void DrawAxes(Canvas& canvas, const GraphAxes& axes)
{
    canvas.moveTo(kOriginX, kOriginY);
    canvas.lineTo(kOriginX, kOriginY - axes.YAxisLength);
    canvas.moveTo(kOriginX, kOriginY);
    canvas.lineTo(kOriginX + axes.XAxisLength, kOriginY);
    DrawYTicks(canvas, axes);
    DrawXTicks(canvas, axes);
}
