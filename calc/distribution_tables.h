#pragma once

#include "calc/two_sided_probability.h"

#include <array>

// The grid of the tables: elements 1..kGridElements lie at x = 0.008 i - 4, from
// -3.992 to 3.992 in steps of kGridStep, with kCentreElement at x = 0. A table
// has one element more, kTableElements, which is never written and stays zero.
inline constexpr int kGridElements = 999;
inline constexpr int kTableElements = kGridElements + 1;
inline constexpr int kCentreElement = kTableElements / 2;
inline constexpr long double kGridStep = 0.008L;

// One grid table of the graphs, numbered 1..kTableElements like the grid itself:
// element 0 is not used, so table[i] is element i.
using GridTable = std::array<double, kTableElements + 1>;

// DensTable holds densities times this factor.
inline constexpr int kDensityScale = 141;

// The tables the two graphs draw from, rebuilt in full by every graph button.
struct DistributionTables {
    GridTable XTable{};     // the grid abscissae
    GridTable ProbTable{};  // P(X < x): at the grid point left of the centre element,
                            // half a step (0.004) right of it from the centre element on
    GridTable DensTable{};  // kDensityScale times the density over the step that ends at the
                            // element (17625 times the difference of neighbouring ProbTable elements)
};

// A form of the series A(t|DF); the program's is TwoSidedProbability. The
// benchmarks and tests put its literal form beside it, which must give the
// same tables bit for bit.
using TwoSidedSeries = double (*)(double t, int DF, ProductPrecision precision);

// The half grid t = 0.004 j, j = 1..kGridElements (0.004 .. 3.996), on which
// the tables evaluate the series.
double HalfGridT(int j);

// The tables for DF from 1 to 300 (the table builder lowers the DF field's
// value); another DF throws std::domain_error from the series.
DistributionTables MakeProbs(int DF, TwoSidedSeries series = TwoSidedProbability);
