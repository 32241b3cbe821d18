/*
 * Reads both tails, the two-sided tail and the density at one t, by two routes that fill the same
 * struct. ReadoutAt works at a whole DF with CumulativePercent and TDensity; SeriesReadoutAt only
 * passes DF through ClampDF before calling it. StudentReadoutAt takes its figures from the Student
 * functions and leaves DF as given.
 */
#include "calc/trace_readout.h"

#include "calc/degrees_of_freedom.h"
#include "calc/interval_probability.h"
#include "calc/student_t.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TraceReadout ReadoutAt(int DF, double t)
{
    const double below = CumulativePercent(DF, t);
    // By symmetry P(X > t) = P(X < -t), so the upper tail is not formed as 100 - below.
    const double above = CumulativePercent(DF, -t);
    // The smaller tail is the one beyond |t|: 97.5 below and 2.5 above give 5.
    return {.below = below, .above = above, .twoSided = 2 * std::min(below, above), .density = TDensity(DF, t)};
}

TraceReadout SeriesReadoutAt(double DF, double t)
{
    return ReadoutAt(ClampDF(DF), t);
}

TraceReadout StudentReadoutAt(double DF, double t)
{
    const double below = 100 * StudentLowerTail(DF, t);
    const double above = 100 * StudentUpperTail(DF, t);
    // Where DF or t is refused both tails are NaN, and so is twoSided.
    return {.below = below, .above = above, .twoSided = 2 * std::min(below, above), .density = StudentDensity(DF, t)};
}

double TDensity(int DF, double t)
{
    // Gamma((DF + 1) / 2) / Gamma(DF / 2) through logarithms, which stay finite at every DF.
    const long double halfDF = DF / 2.0L;
    const long double gammaRatio = std::exp(std::lgamma(halfDF + 0.5L) - std::lgamma(halfDF));
    // Widened before the product, so that the square is formed in long double.
    const long double t2 = static_cast<long double>(t) * t;
    return static_cast<double>(gammaRatio / std::sqrt(DF * std::numbers::pi_v<long double>) *
                               std::pow(1 + t2 / DF, -(halfDF + 0.5L)));
}
