#pragma once

#include "graphs/drawing/graph_axes.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The trace stands on t-values in hundredths, over the x axis from -4 to 4.
inline constexpr int kTraceLeftEnd = -400;
inline constexpr int kTraceRightEnd = 400;

// What a graph picture gives the trace that reads it: the DF of the press that
// drew it, the t-values it marks, and its own mapping between t and the
// picture, so that the trace stands where the picture drew.
struct GraphTrace {
    int DF = 0;                 // the DF field's value, not lowered; 0: the picture has no trace
    bool readsDensity = false;  // the readout adds the density
    std::vector<int> marks;     // in hundredths: the marked t, or L then U; the trace starts at the first
    GraphAxes axes{};           // the picture's axes
    std::function<QPointF(int hundredths)> curveAt;  // the drawn curve's exact point at t
};

// The nearest hundredth of t, held to the ends of the x axis.
int TraceHundredths(double t);
double TraceT(int hundredths);

// The t under a point of the 1x picture (the pixel (x, y) being the area from
// x to x + 1), to the nearest hundredth, not held to the axis.
int HundredthsAt(const GraphTrace& trace, double pictureX);

// Whether a point of the 1x picture lies in one of the columns of the x axis,
// from that of -4 to that of 4 (whose t, to the nearest hundredth, may lie a
// hundredth beyond the axis: the trace takes the axis end there).
bool OverXAxis(const GraphTrace& trace, double pictureX);

// The readout at t, one line a figure: "t = 1.81", "P(X<t) = 94.98 %", ...
QStringList TraceReadoutLines(const GraphTrace& trace, int hundredths);
