/*
 * Paints a GraphPicture in layers, each over the one before: card, texts, axes, curves with their
 * fills, marked lines, labels. The steps share the canvas's pen, brush and font, so their order
 * matters: the axes and curves use the white pen DrawCard leaves, and DrawLine changes that pen
 * without restoring it. CurveAt maps points through PointOf as DrawCurve does, so a trace stands
 * on the polyline as drawn, not on the function behind it.
 */
#include "graphs/drawing/graph_picture.h"

#include "graphs/drawing/graph_card.h"

#include <algorithm>
#include <iterator>

namespace {

void DrawTexts(Canvas& canvas, const std::vector<GraphText>& texts)
{
    canvas.setBrushColor(kBlue);
    for (const GraphText& text : texts) {
        canvas.setFontColor(text.colour);
        canvas.textOut(text.at.x(), text.at.y(), text.text);
    }
    canvas.setFontColor(kWhite);  // the axes' labels
}

// Piece by piece, so that a piece's fill lies under that piece and over the one before it.
void DrawCurve(Canvas& canvas, const GraphAxes& axes, const GraphCurve& curve)
{
    // Adding to k rather than subtracting from the unsigned size lets a curve of no points or one
    // point draw nothing.
    for (std::size_t k = 0; k + 1 < curve.points.size(); ++k) {
        const GraphPoint& left = curve.points[k];
        const CanvasPoint from = PointOf(axes, left.x, left.y);
        const CanvasPoint to = PointOf(axes, curve.points[k + 1].x, curve.points[k + 1].y);
        for (const GraphArea& area : curve.areas) {
            if (area.from < left.x && left.x < area.to) {
                canvas.setBrushColor(area.colour);
                canvas.setBrushStyle(area.style);
                canvas.fillBelow(from, to, kOriginY);
            }
        }
        canvas.moveTo(from);
        canvas.lineTo(to);
    }
    // A hatched area would otherwise leave its style in the brush for the fills that follow.
    canvas.setBrushStyle(Canvas::BrushStyle::Solid);
}

void DrawLine(Canvas& canvas, const GraphAxes& axes, const GraphLine& line)
{
    canvas.setPenColor(line.colour);
    canvas.setPenStyle(line.style);
    canvas.setPenWidth(line.width);
    canvas.moveTo(ColumnOf(axes, line.from.x), RowOf(axes, line.from.y));
    canvas.lineTo(ColumnOf(axes, line.to.x), RowOf(axes, line.to.y));
}

}  // namespace

void DrawGraph(Canvas& canvas, const GraphPicture& graph)
{
    DrawCard(canvas, graph.title, graph.footerLead);
    DrawTexts(canvas, graph.texts);
    DrawAxes(canvas, graph.axes);
    for (const GraphCurve& curve : graph.curves)
        DrawCurve(canvas, graph.axes, curve);
    // A dotted line's gaps, like the texts' backgrounds, in the plot's blue.
    canvas.setBrushColor(kBlue);
    for (const GraphLine& line : graph.lines)
        DrawLine(canvas, graph.axes, line);
    DrawTexts(canvas, graph.labels);
}

GraphCurve SampledCurve(double from, double to, int pieces, const std::function<long double(double x)>& y)
{
    GraphCurve curve;
    for (int i = 0; i <= pieces; ++i) {
        const double x = from + (to - from) * i / pieces;
        curve.points.push_back({x, y(x)});
    }
    return curve;
}

QPointF CurveAt(const GraphAxes& axes, const GraphCurve& curve, double x)
{
    const double column = PointOf(axes, x, 0).exact.x();
    const auto exactAt = [&](std::size_t k) { return PointOf(axes, curve.points[k].x, curve.points[k].y).exact; };
    // The first point right of the column, the piece ending there.
    const auto right =
        std::upper_bound(curve.points.begin(), curve.points.end(), column,
                         [&](double c, const GraphPoint& p) { return c < PointOf(axes, p.x, 0).exact.x(); });
    // Held to 1..size - 1 so that k - 1 and k both exist, which takes a curve of at least two
    // points.
    const auto k = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::distance(curve.points.begin(), right), 1, std::ssize(curve.points) - 1));
    const QPointF from = exactAt(k - 1);
    const QPointF to = exactAt(k);
    // Halfway between the two columns the share is 0.5; beyond the curve's ends it stops at 0 or
    // 1, which keeps the height level there.
    const double share = std::clamp((column - from.x()) / (to.x() - from.x()), 0.0, 1.0);
    return {column, from.y() + share * (to.y() - from.y())};
}
