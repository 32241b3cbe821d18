#pragma once

class Canvas;
struct CanvasPoint;

// Every graph puts its axes at the same place: they meet at (kOriginX, kOriginY),
// the x axis runs right and the y axis up from there.
inline constexpr int kOriginX = 70;
inline constexpr int kOriginY = 260;

// How a graph scales its axes. Values are in axis units: x in t, y in the
// graph's own unit (a probability, or hundredths of a density).
struct GraphAxes {
    int XAxisMin;       // value at the left end of the x axis
    int XAxisMax;       // value at its right end
    int YAxisMin;       // value at the x axis
    int YAxisMax;       // value at the top of the y axis
    int XTickStep;      // x between ticks: a tick at each multiple of it on the axis
    int YIntervals;     // intervals between y ticks
    int XAxisLength;    // pixels
    int YAxisLength;    // pixels
    int XDecimals;      // decimals of the x labels
    int YDecimals;      // decimals of the y labels
    int YLabelDivisor;  // y axis units per unit of the y labels
};

// The pixel column of x and the pixel row of y. A value far off the picture
// gets a pixel far off the picture, never one beyond the range of int.
int ColumnOf(const GraphAxes& axes, long double x);
int RowOf(const GraphAxes& axes, long double y);
// The x value at an exact column (the inverse of ColumnOf before rounding).
long double XAt(const GraphAxes& axes, double column);
// The point of (x, y): its pixel (ColumnOf, RowOf) and its exact place.
CanvasPoint PointOf(const GraphAxes& axes, long double x, long double y);

// Both axes with their ticks and labels, in the canvas's current pen and font.
void DrawAxes(Canvas& canvas, const GraphAxes& axes);
