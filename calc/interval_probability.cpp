#include "calc/interval_probability.h"

#include "calc/two_sided_probability.h"

namespace {

constexpr double kLimit = 4;

bool WithinLimits(double x)
{
    return -kLimit < x && x < kLimit;
}

// P(X < limit) in percent, from the two-sided probability of |limit|.
double CumulativePercent(CalculatorState& state, double limit)
{
    double t = limit;
    state.NegativeT = false;
    if (t < 0) {
        t = -t;
        state.NegativeT = true;
    }
    const long double A = TwoSidedProbability(t, state.DF, ProductPrecision::Extended);
    return static_cast<double>(state.NegativeT ? (1 - A) * 0.5L * 100 : ((A - 1) * 0.5L + 1) * 100);
}

}  // namespace

IntervalCheck CheckIntervalLimits(double lower, double upper)
{
    if (!WithinLimits(lower))
        return IntervalCheck::LowerOutOfRange;
    if (!WithinLimits(upper))
        return IntervalCheck::UpperOutOfRange;
    if (!(lower < upper))
        return IntervalCheck::LowerNotBelowUpper;
    return IntervalCheck::Valid;
}

long double IntervalProbabilityPercent(CalculatorState& state, int fieldDF)
{
    state.DF = fieldDF;
    const double lowerPercent = CumulativePercent(state, state.LowerLimit);
    const double upperPercent = CumulativePercent(state, state.UpperLimit);
    return static_cast<long double>(upperPercent) - lowerPercent;
}
