#pragma once

#include <vector>

#include "stats/bayes_factor.h"

struct BayesFactorPoint {
    double r = 0;
    BayesFactor factor;  // BF10
};

constexpr int kBayesFactorCurvePoints = 200;

// The robustness of BF10 to the prior's scale: at evenly spaced r from 0 to
// the larger of 1.5 and 1.2 times the chosen r. At r = 0 the prior is the
// null itself, and BF10 is 1.
std::vector<BayesFactorPoint> BayesFactorCurve(double t, double N, double DF, double chosenR);
