#include "graphs/drawing/graph_trace.h"

#include "calc/number_format.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// A tiny tail with its exponent, as FormatFigure writes it; the rest to three
// significant digits of the nearer of its distances to 0 and 100.
QString Percent(long double percent)
{
    const std::string text = percent < 1 ? FormatFigure(percent, 3) : FormatProbabilityPercent(percent);
    return QString::fromStdString(text) + QStringLiteral(" %");
}

// The nearest multiple of `step` to `hundredths`, ties to the even one.
int NearestStop(long double hundredths, int step)
{
    return RoundHalfEvenToInt(hundredths / step) * step;
}

// Two decimals on a hundredth, where the stops lie; four at a mark between
// them, as the t-test's picture writes its observed t.
QString TText(double t)
{
    return QString::fromStdString(Format(TraceT(NearestHundredth(t)) == t ? "%0.2f" : "%0.4f", t));
}

}  // namespace

int TraceHundredths(double t)
{
    return RoundHalfEvenToInt(std::clamp(t * 100, double{kTraceLeftEnd}, double{kTraceRightEnd}));
}

int NearestHundredth(double t)
{
    return RoundHalfEvenToInt(static_cast<long double>(t) * 100);
}

double TraceT(int hundredths)
{
    return hundredths / 100.0;
}

int TraceStop(const GraphTrace& trace, double t)
{
    const double hundredths =
        std::clamp(t * 100, static_cast<double>(trace.leftEnd), static_cast<double>(trace.rightEnd));
    return NearestStop(hundredths, trace.step);
}

double TraceMark(const GraphTrace& trace, double t)
{
    return std::clamp(t, TraceT(trace.leftEnd), TraceT(trace.rightEnd));
}

int StopFrom(const GraphTrace& trace, double t, int steps)
{
    const int nearest = NearestStop(static_cast<long double>(t) * 100, trace.step);
    int from = nearest;
    if (steps > 0 && TraceT(nearest) > t)
        from -= trace.step;
    if (steps < 0 && TraceT(nearest) < t)
        from += trace.step;
    // A page beyond the power curve's end lies beyond an int.
    const long long to = from + static_cast<long long>(steps) * trace.step;
    return static_cast<int>(std::clamp<long long>(to, trace.leftEnd, trace.rightEnd));
}

int HundredthsAt(const GraphTrace& trace, double pictureX)
{
    // Far off the axis the value is far off too; the clamp keeps it an int
    // (2e9: the power curve's n reaches 2e7).
    const long double t = XAt(trace.axes, pictureX - kPixelCentre.x());
    return NearestStop(std::clamp(t * 100, -2e9L, 2e9L), trace.step);
}

bool OverXAxis(const GraphTrace& trace, double pictureX)
{
    const double column = std::floor(pictureX);
    return ColumnOf(trace.axes, trace.axes.XAxisMin) <= column && column <= ColumnOf(trace.axes, trace.axes.XAxisMax);
}

QStringList ReadoutLinesAt(const GraphTrace& trace, double t)
{
    if (trace.readoutLinesAt)
        return trace.readoutLinesAt(t);
    const TraceReadout readout = trace.readout(trace.DF, t);
    QStringList lines{QStringLiteral("t = ") + TText(t), QStringLiteral("P(X<t) = ") + Percent(readout.below),
                      QStringLiteral("P(X>t) = ") + Percent(readout.above),
                      QStringLiteral("P(|X|>|t|) = ") + Percent(readout.twoSided)};
    if (trace.readsDensity)
        lines.append(QStringLiteral("f(t) = ") + QString::fromStdString(FormatFigure(readout.density, 3)));
    return lines;
}
