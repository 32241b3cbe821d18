#pragma once

// The noncentral t distribution at any positive DF (whole or fractional) and
// any finite noncentrality delta: what the confidence intervals of the effect
// sizes, and the planning of a study's power and size, read off it. None of
// these throws; a DF that is not positive or an argument that is NaN gives NaN.

struct NoncentralTails {
    double lower = 0;  // P(T < t)
    double upper = 0;  // P(T > t), computed as such, so that a small one keeps its digits
};

NoncentralTails NoncentralTTails(double DF, double delta, double t);

// The delta at which P(T < t) = lower, for 0 < lower < 1 (P(T < t) falls
// as delta grows, so there is one); NaN when none is found.
double NoncentralityAtLowerTail(double DF, double t, double lower);

// The delta at which P(T > t) = upper, for 0 < upper < 1.
double NoncentralityAtUpperTail(double DF, double t, double upper);
