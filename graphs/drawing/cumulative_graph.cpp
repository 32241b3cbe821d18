#include "graphs/drawing/cumulative_graph.h"

#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "calc/round_half_even.h"
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/drawing/graph_colours.h"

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

void DrawCurve(Canvas& canvas, const GraphAxes& axes, const DistributionTables& tables)
{
    for (int k = 1; k < kGridElements; ++k) {
        canvas.moveTo(PointOf(axes, tables.XTable[k], tables.ProbTable[k]));
        canvas.lineTo(PointOf(axes, tables.XTable[k + 1], tables.ProbTable[k + 1]));
    }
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
    return {.size = kPictureSize,
            .draw = [figures, tables](Canvas& canvas) { Paint(canvas, figures, tables); },
            .name = QStringLiteral("Cumulative t-distribution"),
            .description = Description({figures.dfText, figures.tText, figures.probabilityText}),
            .fileStem = QStringLiteral("t-cumulative-df") + FileNamePart(fields.DF) + QStringLiteral("-t") +
                        FileNamePart(tText)};
}
