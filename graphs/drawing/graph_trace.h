#pragma once

#include "calc/trace_readout.h"
#include "graphs/drawing/graph_axes.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The trace's stops are t-values in whole hundredths; on the designed graphs
// over the x axis from -4 to 4, a hundredth at a time.
inline constexpr int kTraceLeftEnd = -400;
inline constexpr int kTraceRightEnd = 400;

// t-values from `from` to `to`, both in hundredths and both included.
struct TraceInterval {
    int from;
    int to;
};

// What a graph picture gives the trace that reads it: the distribution it
// reads, where it stands, the t-values it marks, and its own mapping between
// t and the picture, so that the trace stands where the picture drew.
struct GraphTrace {
    double DF = 0;  // the DF read (a field's value, not lowered); 0: the picture has no trace
    // The figures at t: by default the interval command's series at a whole DF.
    TraceReadout (*readout)(double DF, double t) = SeriesReadoutAt;
    bool readsDensity = false;  // the readout adds the density
    // The ends of the x axis and the trace's step, in hundredths.
    int leftEnd = kTraceLeftEnd;
    int rightEnd = kTraceRightEnd;
    int step = 1;
    // Where Enter goes, in turn: t-values within the axis, exactly, on a stop
    // or between stops; the trace starts at the first.
    std::vector<double> marks;
    QString marksName;  // what they are, for a screen reader: "the marked t"
    // What a sweep makes heard: a click where it passes `click`, a fuller
    // sound over the areas the picture fills.
    std::optional<int> click{};
    std::vector<TraceInterval> filled{};
    GraphAxes axes{};                          // the picture's axes
    std::function<QPointF(double t)> pointAt;  // the drawn curve's exact point at t
    // A picture whose x is no t reads its own lines there; none: the readout's.
    std::function<QStringList(double x)> readoutLinesAt{};
};

// The nearest hundredth of t, held to the designed graphs' axis, -4 to 4.
int TraceHundredths(double t);
// The nearest hundredth of a t within a trace's ends.
int NearestHundredth(double t);
double TraceT(int hundredths);
// The trace's stop nearest to t (a multiple of its step), held to its ends.
int TraceStop(const GraphTrace& trace, double t);
// t itself, held to the trace's ends: a mark.
double TraceMark(const GraphTrace& trace, double t);
// The stop `steps` of the trace's steps above t (below, when negative),
// counted from the last stop at or below t (the first at or above it), held
// to its ends: from a t between stops, a step reaches the grid again.
int StopFrom(const GraphTrace& trace, double t, int steps);

// The t under a point of the 1x picture (the pixel (x, y) being the area from
// x to x + 1), to the nearest multiple of the trace's step, not held to the axis.
int HundredthsAt(const GraphTrace& trace, double pictureX);

// Whether a point of the 1x picture lies in one of the columns of the x axis,
// from that of its left end to that of its right end (whose t, to the nearest
// stop, may lie a stop beyond the axis: the trace takes the axis end there).
bool OverXAxis(const GraphTrace& trace, double pictureX);

// The readout at t, one line a figure: "t = 1.81", "P(X<t) = 94.98 %", ...;
// a t between hundredths (a mark) with four decimals: "t = -1.8608".
QStringList ReadoutLinesAt(const GraphTrace& trace, double t);
