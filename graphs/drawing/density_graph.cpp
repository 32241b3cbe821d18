#include "graphs/drawing/density_graph.h"

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_picture.h"

#include <algorithm>

namespace {

constexpr int kSlices = 800;

// The y axis runs in hundredths of a density, so its labels 0.70 .. 0.00 read
// as densities.
constexpr GraphAxes kDensityAxes{.XAxisMin = static_cast<int>(kDensityXMin),
                                 .XAxisMax = static_cast<int>(kDensityXMax),
                                 .YAxisMin = 0,
                                 .YAxisMax = 70,
                                 .XTickStep = 1,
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

// Slice by slice over the x range. The x of the end of the first i slices: -4 + i * 0.01.
double SliceEnd(int i)
{
    const double step = static_cast<double>((static_cast<long double>(kDensityXMax) - kDensityXMin) / kSlices);
    return static_cast<double>(kDensityXMin + i * static_cast<long double>(step));
}

// The curve from the first slice's end to the last one's, each point at the
// density of the element nearest to it; the area between the limits filled
// in teal under each slice whose left end lies strictly between them.
GraphCurve CurveWithArea(const DistributionTables& tables, double lowerLimit, double upperLimit)
{
    GraphCurve curve{.points = {}, .areas = {{.from = lowerLimit, .to = upperLimit, .colour = kTeal}}};
    for (int i = 1; i <= kSlices; ++i)
        curve.points.push_back({SliceEnd(i), AxisDensity(tables.DensTable[ElementAt(SliceEnd(i))])});
    return curve;
}

// A dotted line from the y axis to the top of the curve, labelled with the
// peak density above its middle.
void AddPeak(GraphPicture& graph, const DistributionTables& tables)
{
    const double peak = tables.DensTable[kCentreElement];
    graph.lines.push_back({.from = {kDensityXMin, AxisDensity(peak)},
                           .to = {0, AxisDensity(peak)},
                           .colour = kWhite,
                           .style = Canvas::PenStyle::Dotted});
    const int middle = (ColumnOf(kDensityAxes, kDensityXMin) + ColumnOf(kDensityAxes, 0)) / 2;
    const QString label = QString::fromStdString(Format("%4.2f", static_cast<long double>(peak) / kDensityScale));
    graph.labels.push_back({{middle - 30, RowOf(kDensityAxes, AxisDensity(peak)) - 15}, label});
}

}  // namespace

CanvasPicture DrawDensityGraph(const DensityGraphFields& fields, double lowerLimit, double upperLimit,
                               const DistributionTables& tables)
{
    const QString dfText = QStringLiteral("Degrees of freedom = ") + fields.DF;
    const QString lowerText = QStringLiteral("Lower limit of X:  L = ") + fields.Lower;
    const QString upperText = QStringLiteral("Upper  limit of X:  U = ") + fields.Upper;
    const long double probability = static_cast<long double>(StringToFloat(fields.Probability.toStdString())) / 100;
    const QString shownProbability = QString::fromStdString(Format("%5.3f", probability));
    const GraphCurve curve = CurveWithArea(tables, lowerLimit, upperLimit);
    GraphPicture graph{
        .title = QStringLiteral("Calculated interval probability P(L<X<U) for given L and U values"),
        .footerLead = QStringLiteral("Corvane program at "),
        .axes = kDensityAxes,
        .texts = {{{30, 25}, dfText},
                  {{387, 285}, QStringLiteral("t-test value")},
                  {{70, 50}, QStringLiteral("probability density")},
                  {{270, 35}, lowerText},
                  {{270, 50}, upperText},
                  {{208, 65}, QStringLiteral("Interval probability = green area = ") + shownProbability}},
        .curves = {curve},
        .lines = {},
        .labels = {}};
    AddPeak(graph, tables);
    const std::vector<int> limits{TraceHundredths(lowerLimit), TraceHundredths(upperLimit)};
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("t-density with interval"),
            .description =
                Description({dfText, QStringLiteral("L = ") + fields.Lower, QStringLiteral("U = ") + fields.Upper,
                             QStringLiteral("interval probability = ") + shownProbability}),
            .fileStem = QStringLiteral("t-density-df") + FileNamePart(fields.DF) + QStringLiteral("-L") +
                        FileNamePart(fields.Lower) + QStringLiteral("-U") + FileNamePart(fields.Upper),
            .trace = {.DF = static_cast<double>(StrToInt(fields.DF.toStdString())),
                      .readsDensity = true,
                      .marks = {TraceT(limits[0]), TraceT(limits[1])},
                      .marksName = QStringLiteral("L, then U"),
                      .filled = {{limits[0], limits[1]}},
                      .axes = kDensityAxes,
                      .pointAt = [curve](double x) { return CurveAt(kDensityAxes, curve, x); }}};
}
