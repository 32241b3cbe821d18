/*
 * Runs two one-sided t-tests on figures already computed and derives the interval that matches
 * their verdict. Bounds in units of d can first be made raw by BoundsFromD. Both functions report
 * the first failed check as a status, and share CheckBounds for finite, ordered bounds.
 */
#include "stats/equivalence.h"

#include <algorithm>
#include <cmath>

#include "calc/student_t.h"

namespace {

// Whether the bounds can be tested, or why not.
EquivalenceStatus CheckBounds(const Interval& bounds)
{
    if (!std::isfinite(bounds.lower) || !std::isfinite(bounds.upper))
        return EquivalenceStatus::BoundsBeyondDouble;
    if (!(bounds.lower < bounds.upper))
        return EquivalenceStatus::BoundsNotOrdered;
    return EquivalenceStatus::Value;
}

}  // namespace

EquivalenceOutcome EquivalenceTest(const EquivalenceFigures& figures)
{
    if (const EquivalenceStatus status = CheckBounds(figures.bounds); status != EquivalenceStatus::Value)
        return {status, {}};
    // Negated so that a NaN SE is refused along with zero.
    if (!(figures.SE > 0))
        return {EquivalenceStatus::ZeroSD, {}};
    if (!(figures.alpha > 0 && figures.alpha < 0.5))
        return {EquivalenceStatus::AlphaOutsideRange, {}};
    Equivalence result;
    result.lower.t = (figures.estimate - figures.bounds.lower) / figures.SE;
    result.upper.t = (figures.estimate - figures.bounds.upper) / figures.SE;
    if (!std::isfinite(result.lower.t) || !std::isfinite(result.upper.t))
        return {EquivalenceStatus::ResultOutOfRange, {}};
    result.lower.p = StudentUpperTail(figures.DF, result.lower.t);
    result.upper.p = StudentLowerTail(figures.DF, result.upper.t);
    // Both tests must reject, so the larger p decides: 0.01 and 0.04 give 0.04, equivalent at
    // alpha 0.05.
    result.p = std::max(result.lower.p, result.upper.p);
    // The quantile takes alpha whole, not halved, so alpha 0.05 gives a 90% interval, in step with
    // the one-sided tests.
    const double margin = StudentUpperQuantile(figures.DF, figures.alpha) * figures.SE;
    result.CI = {figures.estimate - margin, figures.estimate + margin};
    if (!std::isfinite(result.CI.lower) || !std::isfinite(result.CI.upper))
        return {EquivalenceStatus::ResultOutOfRange, {}};
    result.equivalent = result.p < figures.alpha;
    return {EquivalenceStatus::Value, result};
}

BoundsOutcome BoundsFromD(const Interval& dBounds, double SD)
{
    if (const EquivalenceStatus status = CheckBounds(dBounds); status != EquivalenceStatus::Value)
        return {status, {}};
    if (!(SD > 0))
        return {EquivalenceStatus::ZeroSD, {}};
    // With an SD of 2, bounds of -0.5 and 0.5 become -1 and 1.
    const Interval raw{dBounds.lower * SD, dBounds.upper * SD};
    // A product may overflow, or two tiny bounds may round together.
    return {CheckBounds(raw), raw};
}
