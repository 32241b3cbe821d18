#pragma once

// Student's t at any positive DF, whole or fractional (Welch's DF is
// fractional): what the t-test, its graph and the planning of a study read off
// the distribution. None of these throws. A DF that is not positive, or an
// argument that is NaN, gives NaN; a result that a double cannot hold comes
// back as an infinity or 0, for the caller to report.

// P(X < t).
double StudentLowerTail(double DF, double t);
// P(X > t): computed as such, so that a small upper tail keeps its digits.
double StudentUpperTail(double DF, double t);
// The density at t.
double StudentDensity(double DF, double t);
// The t with P(X > t) = alpha, for 0 < alpha < 1: negative above 0.5. Taken on
// the smaller tail, so that an alpha near 0 or near 1 keeps its digits.
double StudentUpperQuantile(double DF, double alpha);
