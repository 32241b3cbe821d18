#pragma once

#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_axes.h"
#include "graphs/drawing/graph_colours.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

// Every graph picture is one of these: a card with a title and a footer, axes
// over an x range, curves with the areas filled under them, marked lines and
// texts. DrawGraph draws it the one way the pictures are designed.

// A point in axis units.
struct GraphPoint {
    long double x;
    long double y;
};

// Under a curve, over the pieces whose left end lies strictly between `from`
// and `to`: filled solid, or hatched so that it reads apart from a solid area
// beneath it by more than its colour.
struct GraphArea {
    double from;
    double to;
    QColor colour;
    Canvas::BrushStyle style = Canvas::BrushStyle::Solid;
};

// A polyline through its points, left to right, drawn piece by piece in
// white, each piece's areas filled before it.
struct GraphCurve {
    std::vector<GraphPoint> points;
    std::vector<GraphArea> areas;
};

struct GraphLine {
    GraphPoint from;
    GraphPoint to;
    QColor colour;
    Canvas::PenStyle style = Canvas::PenStyle::Solid;
    int width = 1;
};

// 8-point text at its top-left corner, on the plot's blue.
struct GraphText {
    QPoint at;
    QString text;
    QColor colour = kWhite;
};

struct GraphPicture {
    QString title;       // on the card, above the plot
    QString footerLead;  // before the calculator's web page in the footer
    GraphAxes axes;
    std::vector<GraphText> texts;  // drawn before the axes
    std::vector<GraphCurve> curves;
    std::vector<GraphLine> lines;   // over the curves
    std::vector<GraphText> labels;  // over the lines
};

void DrawGraph(Canvas& canvas, const GraphPicture& graph);

// A curve through y(x) at `pieces` + 1 evenly spaced x from `from` to `to`.
GraphCurve SampledCurve(double from, double to, int pieces, const std::function<long double(double x)>& y);

// The drawn curve's exact point at the column of x: on the piece that spans
// that column, and level with the curve's end beyond its first and last points.
QPointF CurveAt(const GraphAxes& axes, const GraphCurve& curve, double x);
