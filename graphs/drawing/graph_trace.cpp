#include "graphs/drawing/graph_trace.h"

#include "calc/degrees_of_freedom.h"
#include "calc/number_format.h"
#include "calc/round_half_even.h"
#include "calc/trace_readout.h"
#include "graphs/drawing/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

QString Percent(double percent)
{
    return QString::fromStdString(FormatProbabilityPercent(percent)) + QStringLiteral(" %");
}

}  // namespace

int TraceHundredths(double t)
{
    return RoundHalfEvenToInt(std::clamp(t * 100, double{kTraceLeftEnd}, double{kTraceRightEnd}));
}

double TraceT(int hundredths)
{
    return hundredths / 100.0;
}

int HundredthsAt(const GraphTrace& trace, double pictureX)
{
    // Far off the axis the value is far off too; the clamp keeps it an int.
    const long double t = XAt(trace.axes, pictureX - kPixelCentre.x());
    return RoundHalfEvenToInt(std::clamp(t * 100, -1e6L, 1e6L));
}

bool OverXAxis(const GraphTrace& trace, double pictureX)
{
    const double column = std::floor(pictureX);
    return ColumnOf(trace.axes, trace.axes.XAxisMin) <= column && column <= ColumnOf(trace.axes, trace.axes.XAxisMax);
}

QStringList TraceReadoutLines(const GraphTrace& trace, int hundredths)
{
    const double t = TraceT(hundredths);
    // The series holds for the DF field's range; the field is in it once left.
    const TraceReadout readout = ReadoutAt(ClampDF(trace.DF), t);
    QStringList lines{QStringLiteral("t = ") + QString::fromStdString(Format("%0.2f", t)),
                      QStringLiteral("P(X<t) = ") + Percent(readout.below),
                      QStringLiteral("P(X>t) = ") + Percent(readout.above),
                      QStringLiteral("P(|X|>|t|) = ") + Percent(readout.twoSided)};
    if (trace.readsDensity)
        lines.append(QStringLiteral("f(t) = ") + QString::fromStdString(FormatSignificant(readout.density, 3)));
    return lines;
}
