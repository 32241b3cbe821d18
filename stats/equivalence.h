#pragma once

#include "stats/t_test.h"

// Equivalence by two one-sided t-tests (TOST): whether a difference lies
// between two bounds, each tested one-sided at alpha against the figures of
// a t-test already made. Both bounds are tested whatever the test's own
// alternative.

struct EquivalenceFigures {
    double estimate = 0;  // the difference tested: of the means, of the pairs, or the mean less mu0
    double SE = 0;
    double DF = 0;
    Interval bounds;  // in the estimate's units, lower below upper
    double alpha = 0.05;
};

// One of the two tests: t = (estimate - bound)/SE.
struct BoundTest {
    double t = 0;
    double p = 0;
};

struct Equivalence {
    BoundTest lower;          // against "difference <= lower": p = P(T >= t)
    BoundTest upper;          // against "difference >= upper": p = P(T <= t)
    double p = 0;             // the larger of the two
    Interval CI;              // the 1 - 2·alpha interval, inside the bounds exactly when equivalent
    bool equivalent = false;  // p below alpha
};

enum class EquivalenceStatus {
    Value,
    BoundsNotOrdered,    // the lower bound is not below the upper
    ZeroSD,              // a bound in d with an SD (or an SE) of 0
    BoundsBeyondDouble,  // a bound, or one made from d, that a double cannot hold
    AlphaOutsideRange,   // alpha not strictly between 0 and 0.5: no 1 - 2·alpha interval
    ResultOutOfRange,    // a t or an interval's limit that a double cannot hold
};

struct EquivalenceOutcome {
    EquivalenceStatus status = EquivalenceStatus::Value;
    Equivalence result;  // when Value
};

EquivalenceOutcome EquivalenceTest(const EquivalenceFigures& figures);

struct BoundsOutcome {
    EquivalenceStatus status = EquivalenceStatus::Value;
    Interval bounds;  // when Value
};

// Bounds in units of d made raw through the SD that the design's d uses:
// the sample's, the differences' (d_z), the pooled SD (Student's d) or
// sqrt((SD1² + SD2²)/2) (d_av, beside Welch's test).
BoundsOutcome BoundsFromD(const Interval& dBounds, double SD);
