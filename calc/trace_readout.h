#pragma once

// What the graphs' trace reads at a t-value: both tails, the two-sided tail
// that a two-sided t-test reports as its p-value, and the density. The
// probabilities come from the interval command's series, so they agree with
// the interval probability for DF 1..2000.

struct TraceReadout {
    double below;     // P(X < t) in percent
    double above;     // P(X > t) in percent
    double twoSided;  // P(|X| > |t|) in percent
    double density;   // f(t)
};

// For DF 1..2000 (the DF field's value, not lowered) and any finite t.
TraceReadout ReadoutAt(int DF, double t);
// The same at DF held to 1..2000 and made whole, as a graph of the main
// window's fields reads it.
TraceReadout SeriesReadoutAt(double DF, double t);
// At any positive DF, whole or fractional, from Student's t itself
// (student_t.h), as the t-test's graph reads it.
TraceReadout StudentReadoutAt(double DF, double t);

// Student's t density at t, from its closed form with the gamma function.
double TDensity(int DF, double t);
