#include "graphs/density_graph.h"

#include "calc/calculator_state.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "graphs/canvas.h"
#include "graphs/graph_axes.h"
#include "graphs/graph_card.h"
#include "graphs/graph_colours.h"

#include <algorithm>

namespace {

constexpr int kSlices = 800;

// The y axis runs in hundredths of a density, so its labels 0.70 .. 0.00 read
// as densities.
constexpr GraphAxes kDensityAxes{.XAxisMin = -4,
                                 .XAxisMax = 4,
                                 .YAxisMin = 0,
                                 .YAxisMax = 70,
                                 .XIntervals = 8,
                                 .YIntervals = 7,
                                 .XAxisLength = 360,
                                 .YAxisLength = 190,
                                 .XDecimals = 2,
                                 .YDecimals = 2,
                                 .YLabelDivisor = 100};

// The density at a table element in units of the y axis.
long double AxisDensity(double tableValue)
{
    return static_cast<long double>(tableValue) / kDensityScale * 100;
}

// The table element whose abscissa (0.008 i - 4) lies nearest to x.
int ElementAt(double x)
{
    return std::clamp(500 + RoundHalfEven(x / 0.008L), 1, 999);
}

int CurveRow(const DistributionTables& tables, double x)
{
    return RowOf(kDensityAxes, AxisDensity(tables.DensTable[ElementAt(x)]));
}

// Slice by slice over the x range; a slice whose left end lies strictly
// between L and U is filled down to the x axis, and the curve is drawn over it.
void DrawCurveAndArea(Canvas& canvas, const CalculatorState& state)
{
    const double step = static_cast<double>((static_cast<long double>(state.XMax) - state.XMin) / kSlices);
    const auto sliceEnd = [&](int i) { return static_cast<double>(state.XMin + i * static_cast<long double>(step)); };
    for (int i = 1; i < kSlices; ++i) {
        const double left = sliceEnd(i);
        const double right = sliceEnd(i + 1);
        const int x1 = ColumnOf(kDensityAxes, left);
        const int x2 = ColumnOf(kDensityAxes, right);
        const int y1 = CurveRow(state.tables, left);
        const int y2 = CurveRow(state.tables, right);
        if (state.LowerLimit < left && left < state.UpperLimit) {
            canvas.setBrushColor(kTeal);
            canvas.fillRect(x1, y1, x2, kOriginY);
        }
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    }
}

// A dotted line from the y axis to the top of the curve, labelled with the peak density.
void DrawPeak(Canvas& canvas, const CalculatorState& state)
{
    const double peak = state.tables.DensTable[500];
    const int left = ColumnOf(kDensityAxes, state.XMin);
    const int centre = ColumnOf(kDensityAxes, 0);
    const int row = RowOf(kDensityAxes, AxisDensity(peak));
    canvas.setPenStyle(Canvas::PenStyle::Dotted);
    canvas.setBrushColor(kBlue);
    canvas.moveTo(left, row);
    canvas.lineTo(centre, row);
    const QString label = QString::fromStdString(Format("%4.2f", static_cast<long double>(peak) / kDensityScale));
    canvas.textOut((left + centre) / 2 - 30, row - 15, label);
}

void Paint(Canvas& canvas, const DensityGraphFields& fields, CalculatorState& state)
{
    DrawCard(canvas, QStringLiteral("Calculated interval probability P(L<X<U) for given L and U values"),
             QStringLiteral("Corvane program at "));
    canvas.textOut(30, 25, QStringLiteral("Degrees of freedom = ") + fields.DF);
    canvas.textOut(387, 285, QStringLiteral("t-test value"));
    canvas.textOut(70, 50, QStringLiteral("probability density"));
    canvas.textOut(270, 35, QStringLiteral("Lower limit of X:  L = ") + fields.Lower);
    canvas.textOut(270, 50, QStringLiteral("Upper  limit of X:  U = ") + fields.Upper);
    const long double probability = static_cast<long double>(StringToFloat(fields.Probability.toStdString())) / 100;
    canvas.textOut(208, 65,
                   QStringLiteral("Interval probability = green area = ") +
                       QString::fromStdString(Format("%5.3f", probability)));

    DrawAxes(canvas, kDensityAxes);
    state.LowerLimit = std::max(state.LowerLimit, state.XMin);
    DrawCurveAndArea(canvas, state);
    DrawPeak(canvas, state);
}

}  // namespace

QImage DrawDensityGraph(const DensityGraphFields& fields, CalculatorState& state)
{
    state.XMin = kDensityAxes.XAxisMin;
    state.XMax = kDensityAxes.XAxisMax;
    state.LowerLimit = StringToFloat(fields.Lower.toStdString());
    state.UpperLimit = StringToFloat(fields.Upper.toStdString());

    QImage picture = NewPicture();
    {
        Canvas canvas(picture);
        Paint(canvas, fields, state);
    }
    return picture;
}
