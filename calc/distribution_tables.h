#pragma once

#include "calc/two_sided_probability.h"

#include <array>

// One grid table of the graphs, numbered 1..1000 like the grid itself:
// element 0 is not used, so table[i] is element i.
using GridTable = std::array<double, 1001>;

// DensTable holds densities times this factor.
inline constexpr int kDensityScale = 141;

// The tables the two graphs draw from, rebuilt in full by every graph button.
// Elements 1..999 lie on the grid x = 0.008 * i - 4 (-3.992 .. 3.992);
// element 1000 is never written and stays zero.
struct DistributionTables {
    GridTable XTable{};     // the grid abscissae
    GridTable ProbTable{};  // P(X < x): at the grid point in the left half (1..499),
                            // half a step (0.004) right of it in the right half (500..999)
    GridTable DensTable{};  // kDensityScale times the density over the step that ends at the
                            // element (17625 times the difference of neighbouring ProbTable elements)
};

// A form of the series A(t|DF); the program's is TwoSidedProbability. The
// benchmarks and tests put its literal form beside it, which must give the
// same tables bit for bit.
using TwoSidedSeries = double (*)(double t, int DF, ProductPrecision precision);

// The half grid t = 0.004 j, j = 1..999 (0.004 .. 3.996), on which the tables
// evaluate the series.
double HalfGridT(int j);

// The tables for DF from 1 to 300 (the table builder lowers the DF field's
// value); another DF throws std::domain_error from the series.
DistributionTables MakeProbs(int DF, TwoSidedSeries series = TwoSidedProbability);
