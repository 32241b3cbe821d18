/*
 * Paints the cumulative distribution as a picture: header texts on a card, then axes, the curve
 * from the state's tables, and a red marker at the t and probability shown. The state is only
 * read, so its tables must be filled before the call.
 */
#include "graphs/cumulative_graph.h"

#include "calc/calculator_state.h"
#include "calc/number_format.h"
#include "calc/number_parsing.h"
#include "graphs/canvas.h"
#include "graphs/graph_axes.h"
#include "graphs/graph_card.h"
#include "graphs/graph_colours.h"

namespace {

// The x range comes from the grid: -3.992 and element 990 (3.92), both rounded.
GraphAxes CumulativeAxes(const DistributionTables& tables)
{
    // The ends round to -4 and 4, so each of the 8 intervals is one unit of t, 45 pixels wide.
    return GraphAxes{.XAxisMin = RoundHalfEven(tables.XTable[1]),
                     .XAxisMax = RoundHalfEven(tables.XTable[990]),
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

void DrawCurve(Canvas& canvas, const GraphAxes& axes, const DistributionTables& tables)
{
    // Stops at 998 because each step also reads element k + 1. A line leaves out its end pixel,
    // which the next segment starts on.
    for (int k = 1; k <= 998; ++k) {
        canvas.moveTo(ColumnOf(axes, tables.XTable[k]), RowOf(axes, tables.ProbTable[k]));
        canvas.lineTo(ColumnOf(axes, tables.XTable[k + 1]), RowOf(axes, tables.ProbTable[k + 1]));
    }
}

// A red line at t from the x axis up to the probability, in a style that keeps
// a short line visible: dotted, solid below 0.2, and 2 pixels wide below 0.1.
void DrawMarker(Canvas& canvas, const GraphAxes& axes, const QString& tText, const QString& pcText)
{
    const double t = StringToFloat(tText.toStdString());
    // The text is in percent, the axis runs from 0 to 1: 7.5 becomes 0.075 and passes both tests
    // below, 15 becomes 0.15 and passes only the first.
    const double probability = StringToFloat(pcText.toStdString()) / 100;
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

void Paint(Canvas& canvas, const CumulativeGraphFields& fields, const CalculatorState& state)
{
    // Both choices must follow the same flag, or the marker would pair a t with another
    // calculation's probability.
    const QString& tText = state.GraphFromT ? fields.TInput : fields.TResult;
    const QString& pcText = state.GraphFromT ? fields.PcResult : fields.PcInput;
    const GraphAxes axes = CumulativeAxes(state.tables);

    DrawCard(canvas, QStringLiteral("t - Test values and  cumulative probability"),
             QStringLiteral("t-Test calculator at "));
    canvas.textOut(30, 25, QStringLiteral("Degrees of freedom = ") + fields.DF);
    canvas.textOut(388, 284, QStringLiteral("t-test value"));
    canvas.textOut(67, 52, QStringLiteral("Cumulative probability"));
    canvas.textOut(263, 25, QStringLiteral("t-value = ") + tText);
    // The header reads the Pc under the current separator only.
    const double shownProbability = StrToFloat(pcText.toStdString()) / 100;
    canvas.textOut(200, 40,
                   QStringLiteral("cumulative probability = ") +
                       QString::fromStdString(Format("%5.2f", shownProbability)));

    // The marker comes last, over the curve; the pen settings it changes are not restored and
    // would carry into later drawing.
    DrawAxes(canvas, axes);
    DrawCurve(canvas, axes, state.tables);
    DrawMarker(canvas, axes, tText, pcText);
}

}  // namespace

QImage DrawCumulativeGraph(const CumulativeGraphFields& fields, const CalculatorState& state)
{
    QImage picture = NewPicture();
    {
        // The inner scope ends the canvas's painter before the picture is returned.
        Canvas canvas(picture);
        Paint(canvas, fields, state);
    }
    return picture;
}
