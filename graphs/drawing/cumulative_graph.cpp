#include "graphs/drawing/cumulative_graph.h"

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"

#include <algorithm>
#include <cmath>

namespace {

// The element whose abscissa (3.92), rounded, ends the x axis: not the last one.
constexpr int kXAxisMaxElement = 990;

// The x range comes from the grid: -3.992 and 3.92, both rounded.
GraphAxes CumulativeAxes(const DistributionTables& tables)
{
    return GraphAxes{.XAxisMin = RoundHalfEvenToInt(tables.XTable[1]),
                     .XAxisMax = RoundHalfEvenToInt(tables.XTable[kXAxisMaxElement]),
                     .YAxisMin = 0,
                     .YAxisMax = 1,
                     .XIntervals = 8,
                     .YIntervals = 10,
                     .XAxisLength = 360,
                     .YAxisLength = 190,
                     .XDecimals = 1,
                     .YDecimals = 1,
                     .YLabelDivisor = 1};
}

// What the picture shows, read from the fields once.
struct CumulativeFigures {
    QString dfText;           // "Degrees of freedom = 10"
    QString tText;            // "t-value = 1.81"
    QString probabilityText;  // "cumulative probability =  0.95"
    double t;
    double probability;
};

CanvasPoint CurvePoint(const GraphAxes& axes, const DistributionTables& tables, int element)
{
    return PointOf(axes, tables.XTable[element], tables.ProbTable[element]);
}

void DrawCurve(Canvas& canvas, const GraphAxes& axes, const DistributionTables& tables)
{
    for (int k = 1; k < kGridElements; ++k) {
        canvas.moveTo(CurvePoint(axes, tables, k));
        canvas.lineTo(CurvePoint(axes, tables, k + 1));
    }
}

// The drawn curve's exact point at the column of t: on the segment that spans
// that column, and level with the curve's end beyond its first and last points.
QPointF CurveAt(const GraphAxes& axes, const DistributionTables& tables, double t)
{
    const auto fromFirst = static_cast<int>(std::floor((t - tables.XTable[1]) / static_cast<double>(kGridStep)));
    const int k = std::clamp(fromFirst + 1, 1, kGridElements - 1);
    const QPointF from = CurvePoint(axes, tables, k).exact;
    const QPointF to = CurvePoint(axes, tables, k + 1).exact;
    const double x = PointOf(axes, t, 0).exact.x();
    const double share = std::clamp((x - from.x()) / (to.x() - from.x()), 0.0, 1.0);
    return {x, from.y() + share * (to.y() - from.y())};
}

// A red line at t from the x axis up to the probability, in a style that keeps
// a short line visible: dotted, solid below 0.2, and 2 pixels wide below 0.1.
void DrawMarker(Canvas& canvas, const GraphAxes& axes, double t, double probability)
{
    canvas.setPenColor(kRed);
    canvas.setPenStyle(Canvas::PenStyle::Dotted);
    if (probability < 0.2)
        canvas.setPenStyle(Canvas::PenStyle::Solid);
    if (probability < 0.1)
        canvas.setPenWidth(2);
    const int column = ColumnOf(axes, t);
    canvas.moveTo(column, kOriginY);
    canvas.lineTo(column, RowOf(axes, probability));
}

void Paint(Canvas& canvas, const CumulativeFigures& figures, const DistributionTables& tables)
{
    const GraphAxes axes = CumulativeAxes(tables);
    DrawCard(canvas, QStringLiteral("t - Test values and  cumulative probability"),
             QStringLiteral("t-Test calculator at "));
    canvas.textOut(30, 25, figures.dfText);
    canvas.textOut(388, 284, QStringLiteral("t-test value"));
    canvas.textOut(67, 52, QStringLiteral("Cumulative probability"));
    canvas.textOut(263, 25, figures.tText);
    canvas.textOut(200, 40, figures.probabilityText);

    DrawAxes(canvas, axes);
    DrawCurve(canvas, axes, tables);
    DrawMarker(canvas, axes, figures.t, figures.probability);
}

}  // namespace

CanvasPicture DrawCumulativeGraph(const CumulativeGraphFields& fields, bool graphFromT,
                                  const DistributionTables& tables)
{
    const QString& tText = graphFromT ? fields.TInput : fields.TResult;
    const QString& pcText = graphFromT ? fields.PcResult : fields.PcInput;
    // The header reads the Pc under the current separator only.
    const QString shownProbability = QString::fromStdString(Format("%5.2f", StrToFloat(pcText.toStdString()) / 100));
    const CumulativeFigures figures{.dfText = QStringLiteral("Degrees of freedom = ") + fields.DF,
                                    .tText = QStringLiteral("t-value = ") + tText,
                                    .probabilityText = QStringLiteral("cumulative probability = ") + shownProbability,
                                    .t = StringToFloat(tText.toStdString()),
                                    .probability = StringToFloat(pcText.toStdString()) / 100};
    const GraphAxes axes = CumulativeAxes(tables);
    return {.size = kPictureSize,
            .draw = [figures, tables](Canvas& canvas) { Paint(canvas, figures, tables); },
            .name = QStringLiteral("Cumulative t-distribution"),
            .description = Description({figures.dfText, figures.tText, figures.probabilityText}),
            .fileStem = QStringLiteral("t-cumulative-df") + FileNamePart(fields.DF) + QStringLiteral("-t") +
                        FileNamePart(tText),
            .trace = {.DF = StrToInt(fields.DF.toStdString()),
                      .readsDensity = false,
                      .marks = {TraceHundredths(figures.t)},
                      .axes = axes,
                      .curveAt = [axes, tables](int hundredths) { return CurveAt(axes, tables, TraceT(hundredths)); }}};
}
