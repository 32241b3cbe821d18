#pragma once

#include "calc/alternative.h"

// The default (JZS) Bayes factor of a t-test: the effect size delta under the
// alternative has a Cauchy(0, r) prior, truncated to delta > 0 for Greater and
// delta < 0 for Less. From t, the effective sample size N (n for one sample
// and pairs, n1·n2/(n1 + n2) for two groups), the DF and r alone, by
// deterministic quadrature: the same inputs give the same figure every time.

enum class BayesFactorStatus {
    Value,         // logValue and value
    BeyondDouble,  // logValue only: the factor is beyond a double's normal range
    NoInput,       // t not finite, or N, DF or r not finite and positive
    NotComputed,   // the quadrature gave no finite, positive integral
};

struct BayesFactor {
    BayesFactorStatus status = BayesFactorStatus::NoInput;
    double logValue = 0;  // natural log of BF10, BF+0 or BF-0
    double value = 0;     // the factor itself, when a double holds it
};

// BF10 for TwoSided, BF+0 for Greater, BF-0 for Less: the alternative over
// the null. Its reciprocal (BF01, BF0+, BF0-) has logValue negated.
BayesFactor JzsBayesFactor(double t, double N, double DF, double r, Alternative side);
