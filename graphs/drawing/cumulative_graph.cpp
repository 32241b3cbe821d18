/*
 * Builds the picture of the cumulative curve with one marker line, out of field texts and ready
 * tables. The flag picks the panel, whose T and Pc texts are parsed for the marker and also
 * printed. Axes and curve are made once and shared by the drawing and the trace, so a reading
 * follows the same points that are drawn. Nothing is painted here: the draw callback does that
 * later, when a renderer calls it.
 */
#include "graphs/drawing/cumulative_graph.h"

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_picture.h"

namespace {

// The element whose abscissa (3.92), rounded, ends the x axis: not the last one.
constexpr int kXAxisMaxElement = 990;

// The x range comes from the grid: -3.992 and 3.92, both rounded.
GraphAxes CumulativeAxes(const DistributionTables& tables)
{
    // -3.992 gives -4 and 3.92 gives 4, so a unit of t takes 360 / 8 = 45 pixels and t = 0 lies
    // 180 pixels right of the origin.
    return GraphAxes{.XAxisMin = RoundHalfEvenToInt(tables.XTable[1]),
                     .XAxisMax = RoundHalfEvenToInt(tables.XTable[kXAxisMaxElement]),
                     .YAxisMin = 0,
                     .YAxisMax = 1,
                     .XTickStep = 1,
                     .YIntervals = 10,
                     .XAxisLength = 360,
                     .YAxisLength = 190,
                     .XDecimals = 1,
                     .YDecimals = 1,
                     .YLabelDivisor = 1};
}

// The tables' points 1 to 999 (not the last element).
GraphCurve Curve(const DistributionTables& tables)
{
    GraphCurve curve;
    for (int k = 1; k <= kGridElements; ++k)
        curve.points.push_back({tables.XTable[k], tables.ProbTable[k]});
    return curve;
}

// A red line at t from the x axis up to the probability, in a style that keeps
// a short line visible: dotted, solid below 0.2, and 2 pixels wide below 0.1.
GraphLine Marker(double t, double probability)
{
    // The two tests are separate: 0.05 is solid and 2 wide, 0.15 solid and 1 wide, and exactly 0.2
    // is still dotted.
    return {.from = {t, 0},
            .to = {t, probability},
            .colour = kRed,
            .style = probability < 0.2 ? Canvas::PenStyle::Solid : Canvas::PenStyle::Dotted,
            .width = probability < 0.1 ? 2 : 1};
}

}  // namespace

CanvasPicture DrawCumulativeGraph(const CumulativeGraphFields& fields, bool graphFromT,
                                  const DistributionTables& tables)
{
    // Both texts come from the same panel, so the t and the Pc belong together.
    const QString& tText = graphFromT ? fields.TInput : fields.TResult;
    const QString& pcText = graphFromT ? fields.PcResult : fields.PcInput;
    // The header reads the Pc under the current separator only.
    const QString shownProbability = QString::fromStdString(Format("%5.2f", StrToFloat(pcText.toStdString()) / 100));
    const QString dfText = QStringLiteral("Degrees of freedom = ") + fields.DF;
    const QString tValueText = QStringLiteral("t-value = ") + tText;
    // The format pads to five characters, so a Pc of 95 prints as 0.95 with two blanks before it;
    // Description later reduces them to one.
    const QString probabilityText = QStringLiteral("cumulative probability = ") + shownProbability;
    const double t = StringToFloat(tText.toStdString());
    // From percent to the 0..1 of the y axis: 95 becomes 0.95.
    const double probability = StringToFloat(pcText.toStdString()) / 100;
    const GraphAxes axes = CumulativeAxes(tables);
    const GraphCurve curve = Curve(tables);
    const GraphPicture graph{.title = QStringLiteral("t - Test values and  cumulative probability"),
                             .footerLead = QStringLiteral("t-Test calculator at "),
                             .axes = axes,
                             .texts = {{{30, 25}, dfText},
                                       {{388, 284}, QStringLiteral("t-test value")},
                                       {{67, 52}, QStringLiteral("Cumulative probability")},
                                       {{263, 25}, tValueText},
                                       {{200, 40}, probabilityText}},
                             .curves = {curve},
                             .lines = {Marker(t, probability)},
                             .labels = {}};
    // The callbacks hold copies, since they run after this function's locals are gone; a reference
    // capture would dangle. The file stem for DF 10 and t 1.81 is t-cumulative-df10-t1_81.
    return {.size = kPictureSize,
            .draw = [graph](Canvas& canvas) { DrawGraph(canvas, graph); },
            .name = QStringLiteral("Cumulative t-distribution"),
            .description = Description({dfText, tValueText, probabilityText}),
            .fileStem = QStringLiteral("t-cumulative-df") + FileNamePart(fields.DF) + QStringLiteral("-t") +
                        FileNamePart(tText),
            .trace = {.DF = static_cast<double>(StrToInt(fields.DF.toStdString())),
                      .marks = {TraceT(TraceHundredths(t))},
                      .marksName = QStringLiteral("the marked t"),
                      .click = TraceHundredths(t),
                      .axes = axes,
                      .pointAt = [axes, curve](double x) { return CurveAt(axes, curve, x); }}};
}
