#pragma once

#include "calc/alternative.h"
#include "graphs/drawing/canvas_picture.h"

#include <QString>

// What a t-test's graph shows of the test: the figures of a test that has
// results (DF above 0, t finite, alpha between 0 and 1).
struct TTestFigures {
    double DF;  // the test's, fractional for Welch's
    double t;   // the observed t
    Alternative alternative;
    double alpha;     // the level of the rejection region
    QString caption;  // the test's sentence, as the report gives it
};

// The x axis runs from -R to R: R = max(4, |t| + 1, |t*| + 1) over the
// observed t and the critical values t*, rounded up to a whole number, at most 40.
int TTestRange(const TTestFigures& figures);
// Between the x ticks: 1, 2, 5 or 10, the least that leaves at most 10 intervals.
int TTestTickStep(int range);
// The trace's step in hundredths, about R/400 so that a key's move stays
// visible: R/4 rounded to the nearest of 1, 2, 5 and 10, a tie to the larger.
int TTestTraceStep(int range);

// The density of t at the test's DF over -R..R, with the p-value's area
// filled (the tail or tails beyond the observed t, as the alternative says),
// the rejection region at alpha hatched over it and marked at its critical
// values, the observed t marked with its value (each beyond 39 from 0 as an
// arrow at the edge), and the caption. Its trace reads Student's t at the
// test's DF; Enter goes exactly to the observed t, then to the critical values.
CanvasPicture DrawTTestGraph(const TTestFigures& figures);
