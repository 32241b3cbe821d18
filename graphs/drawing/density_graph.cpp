#include "graphs/drawing/density_graph.h"

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"

#include <algorithm>

namespace {

constexpr int kSlices = 800;

// The y axis runs in hundredths of a density, so its labels 0.70 .. 0.00 read
// as densities.
constexpr GraphAxes kDensityAxes{.XAxisMin = static_cast<int>(kDensityXMin),
                                 .XAxisMax = static_cast<int>(kDensityXMax),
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
    return std::clamp(kCentreElement + RoundHalfEvenToInt(x / kGridStep), 1, kGridElements);
}

// The curve at x: the density of the element nearest to it.
CanvasPoint CurvePoint(const DistributionTables& tables, double x)
{
    return PointOf(kDensityAxes, x, AxisDensity(tables.DensTable[ElementAt(x)]));
}

// What the picture shows, read from the fields once.
struct DensityFigures {
    QString dfText;           // "Degrees of freedom = 10"
    QString lowerText;        // "Lower limit of X:  L = -1.81"
    QString upperText;        // "Upper  limit of X:  U = 1.81"
    QString probabilityText;  // "Interval probability = green area = 0.900"
    double LowerLimit;
    double UpperLimit;
};

// Slice by slice over the x range; a slice whose left end lies strictly
// between L and U is filled down to the x axis, and the curve is drawn over it.
// The x of the end of the first i slices: -4 + i * 0.01.
double SliceEnd(int i)
{
    const double step = static_cast<double>((static_cast<long double>(kDensityXMax) - kDensityXMin) / kSlices);
    return static_cast<double>(kDensityXMin + i * static_cast<long double>(step));
}

void DrawCurveAndArea(Canvas& canvas, const DensityFigures& figures, const DistributionTables& tables)
{
    for (int i = 1; i < kSlices; ++i) {
        const double left = SliceEnd(i);
        const CanvasPoint from = CurvePoint(tables, left);
        const CanvasPoint to = CurvePoint(tables, SliceEnd(i + 1));
        if (figures.LowerLimit < left && left < figures.UpperLimit) {
            canvas.setBrushColor(kTeal);
            canvas.fillBelow(from, to, kOriginY);
        }
        canvas.moveTo(from);
        canvas.lineTo(to);
    }
}

// A dotted line from the y axis to the top of the curve, labelled with the peak density.
void DrawPeak(Canvas& canvas, const DistributionTables& tables)
{
    const double peak = tables.DensTable[kCentreElement];
    const int left = ColumnOf(kDensityAxes, kDensityXMin);
    const int centre = ColumnOf(kDensityAxes, 0);
    const int row = RowOf(kDensityAxes, AxisDensity(peak));
    canvas.setPenStyle(Canvas::PenStyle::Dotted);
    canvas.setBrushColor(kBlue);
    canvas.moveTo(left, row);
    canvas.lineTo(centre, row);
    const QString label = QString::fromStdString(Format("%4.2f", static_cast<long double>(peak) / kDensityScale));
    canvas.textOut((left + centre) / 2 - 30, row - 15, label);
}

void Paint(Canvas& canvas, const DensityFigures& figures, const DistributionTables& tables)
{
    DrawCard(canvas, QStringLiteral("Calculated interval probability P(L<X<U) for given L and U values"),
             QStringLiteral("Corvane program at "));
    canvas.textOut(30, 25, figures.dfText);
    canvas.textOut(387, 285, QStringLiteral("t-test value"));
    canvas.textOut(70, 50, QStringLiteral("probability density"));
    canvas.textOut(270, 35, figures.lowerText);
    canvas.textOut(270, 50, figures.upperText);
    canvas.textOut(208, 65, figures.probabilityText);

    DrawAxes(canvas, kDensityAxes);
    DrawCurveAndArea(canvas, figures, tables);
    DrawPeak(canvas, tables);
}

}  // namespace

CanvasPicture DrawDensityGraph(const DensityGraphFields& fields, double lowerLimit, double upperLimit,
                               const DistributionTables& tables)
{
    const long double probability = static_cast<long double>(StringToFloat(fields.Probability.toStdString())) / 100;
    const QString shownProbability = QString::fromStdString(Format("%5.3f", probability));
    const DensityFigures figures{.dfText = QStringLiteral("Degrees of freedom = ") + fields.DF,
                                 .lowerText = QStringLiteral("Lower limit of X:  L = ") + fields.Lower,
                                 .upperText = QStringLiteral("Upper  limit of X:  U = ") + fields.Upper,
                                 .probabilityText =
                                     QStringLiteral("Interval probability = green area = ") + shownProbability,
                                 .LowerLimit = lowerLimit,
                                 .UpperLimit = upperLimit};
    return {.size = kPictureSize,
            .draw = [figures, tables](Canvas& canvas) { Paint(canvas, figures, tables); },
            .name = QStringLiteral("t-density with interval"),
            .description = Description({figures.dfText, QStringLiteral("L = ") + fields.Lower,
                                        QStringLiteral("U = ") + fields.Upper,
                                        QStringLiteral("interval probability = ") + shownProbability}),
            .fileStem = QStringLiteral("t-density-df") + FileNamePart(fields.DF) + QStringLiteral("-L") +
                        FileNamePart(fields.Lower) + QStringLiteral("-U") + FileNamePart(fields.Upper),
            // The slices end on every hundredth, so the trace stands on the ends of the slices drawn.
            .trace = {.DF = StrToInt(fields.DF.toStdString()),
                      .readsDensity = true,
                      .marks = {TraceHundredths(lowerLimit), TraceHundredths(upperLimit)},
                      .axes = kDensityAxes,
                      .curveAt = [tables](int hundredths) {
                          return CurvePoint(tables, SliceEnd(hundredths - kTraceLeftEnd)).exact;
                      }}};
}
