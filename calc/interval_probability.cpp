/*
 * Gets an interval's percent as the difference of two cumulative percents; IntervalProbability
 * does not check its limits, so CheckIntervalLimits comes first.
 */
#include "calc/interval_probability.h"

#include "calc/two_sided_probability.h"

namespace {

bool WithinLimits(double x)
{
    // NaN fails both comparisons and so counts as out of range.
    return -kIntervalLimit < x && x < kIntervalLimit;
}

}  // namespace

double CumulativePercent(int DF, double limit)
{
    const bool negative = limit < 0;
    const long double A = TwoSidedProbability(negative ? -limit : limit, DF, ProductPrecision::Extended);
    // Each tail holds (1 - A) / 2: A = 0.9 gives 5 for a negative limit, 95 for a positive one.
    return static_cast<double>(negative ? (1 - A) * 0.5L * 100 : ((A - 1) * 0.5L + 1) * 100);
}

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

IntervalResult IntervalProbability(int DF, double lower, double upper)
{
    const double lowerPercent = CumulativePercent(DF, lower);
    const double upperPercent = CumulativePercent(DF, upper);
    // The cast spares the difference a further rounding to double.
    return {static_cast<long double>(upperPercent) - lowerPercent, upper < 0};
}
