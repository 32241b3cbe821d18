/*
 * Samples the two-sided Bayes factor at evenly spaced prior scales, with a separate quadrature for
 * each point after the first.
 */
#include "stats/bayes_factor_curve.h"

#include <algorithm>

std::vector<BayesFactorPoint> BayesFactorCurve(double t, double N, double DF, double chosenR)
{
    const double top = std::max(1.5, 1.2 * chosenR);
    std::vector<BayesFactorPoint> curve(kBayesFactorCurvePoints);
    // JzsBayesFactor refuses r = 0, so the first point is filled in here.
    curve.front().factor = {BayesFactorStatus::Value, 0, 1};
    for (int i = 1; i < kBayesFactorCurvePoints; ++i) {
        BayesFactorPoint& point = curve[static_cast<std::size_t>(i)];
        point.r = top * i / (kBayesFactorCurvePoints - 1);
        point.factor = JzsBayesFactor(t, N, DF, point.r, Alternative::TwoSided);
    }
    return curve;
}
