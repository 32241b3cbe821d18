/*
 * Gives the power of the paired one-sided t-tests for equivalence and searches for the n that
 * reaches a wanted power. Each solver first gathers the problems in its figures and computes
 * nothing if there are any. Both then go through PlanAtWholeN, which fixes group 2's size before
 * EquivalencePowerAt integrates, and Finished turns a plan with a non-finite figure into a
 * problem. EquivalencePowerAt checks nothing itself, so its callers must check first.
 */
#include "stats/equivalence_power.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/special_functions/erf.hpp>

#include <cmath>

#include "calc/no_throw_policy.h"
#include "calc/student_t.h"
#include "stats/plan_checks.h"
#include "stats/power.h"

namespace {

// The chi-square's tails left out of the integral: far below a double's
// digits of the power.
constexpr double kTailLeftOut = 1e-17;

// Φ(a) - Φ(b) for a >= b, on the side where both keep their digits.
double NormalBetween(double a, double b)
{
    const auto upper = [](double x) { return 0.5 * boost::math::erfc(x / std::sqrt(2.0), NoThrowPolicy()); };
    // For a = 10, b = 9 both Φ round to 1 and would cancel to 0; the upper tails still give about
    // 1.1e-19.
    return b > 0 ? upper(b) - upper(a) : upper(-a) - upper(-b);
}

// expectedInside is set for the sample size only: with the expected difference on or beyond a
// bound, the power stays at or below alpha however large n grows, while the power at a given n
// still has an answer.
void CheckEquivalence(const EquivalenceEffect& effect, bool expectedInside, PlanProblems& problems)
{
    const Interval& bounds = effect.bounds;
    if (!std::isfinite(bounds.lower))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::LowerBound});
    if (!std::isfinite(bounds.upper))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::UpperBound});
    // Equal bounds count as not ordered. A non-finite bound is reported once, not as misordered
    // too.
    const bool ordered = std::isfinite(bounds.lower) && std::isfinite(bounds.upper) && bounds.lower < bounds.upper;
    if (std::isfinite(bounds.lower) && std::isfinite(bounds.upper) && !ordered)
        problems.push_back({PlanProblem::BoundsNotOrdered, PlanFigure::UpperBound});
    if (!std::isfinite(effect.expected))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::ExpectedDifference});
    else if (expectedInside && ordered && !(bounds.lower < effect.expected && effect.expected < bounds.upper))
        problems.push_back({PlanProblem::ExpectedOutsideBounds, PlanFigure::ExpectedDifference});
    if (!std::isfinite(effect.SD))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::SD});
    else if (!(effect.SD > 0))
        problems.push_back({PlanProblem::SDNotPositive, PlanFigure::SD});
}

PlanProblems Check(const PlanSettings& settings, const EquivalenceEffect& effect, bool expectedInside)
{
    PlanProblems problems;
    CheckSettings(settings, problems);
    // From 0.5 up the critical t is 0 or negative, and the integral's upper limit divides by it.
    if (settings.alpha >= 0.5 && settings.alpha < 1)
        problems.push_back({PlanProblem::AlphaNotBelowHalf, PlanFigure::Alpha});
    CheckEquivalence(effect, expectedInside, problems);
    return problems;
}

EquivalencePlan PlanAtWholeN(const PlanSettings& settings, const EquivalenceEffect& effect, double n1)
{
    // n2 is 0 unless there are two samples, so the total is then n1.
    const double n2 = WholeGroup2(settings, n1);
    return {n1, n2, n1 + n2, EquivalencePowerAt(settings, effect, n1, n2)};
}

EquivalencePlanOutcome Finished(const EquivalencePlan& plan, PlanFigure solvedFor)
{
    for (const double figure : {plan.at.power, plan.at.criticalT, plan.at.SE, plan.at.DF})
        if (!std::isfinite(figure))
            return {std::nullopt, {{PlanProblem::NotSolved, solvedFor}}};
    return {plan, {}};
}

}  // namespace

EquivalenceAtSize EquivalencePowerAt(const PlanSettings& settings, const EquivalenceEffect& effect, double n1,
                                     double n2)
{
    const bool twoSamples = settings.design == StudyDesign::TwoSample;
    EquivalenceAtSize at;
    at.DF = twoSamples ? n1 + n2 - 2 : n1 - 1;
    at.SE = effect.SD * (twoSamples ? std::sqrt(1 / n1 + 1 / n2) : 1 / std::sqrt(n1));
    at.criticalT = StudentUpperQuantile(at.DF, settings.alpha);
    // The bounds' distances from the expected difference, in SEs. Bounds of ±0.5 around 0 with SD
    // 1 and 50 per group give SE 0.2 and ±2.5; at alpha 0.05 tc is about 1.66, so sMost is about
    // 1.51.
    const double lower = (effect.bounds.lower - effect.expected) / at.SE;
    const double upper = (effect.bounds.upper - effect.expected) / at.SE;
    // Over s = √(v/DF), the sample's SD in units of sigma: both tests
    // reject while tc·s stays within half the bounds' width.
    const double sMost = (upper - lower) / (2 * at.criticalT);
    const boost::math::chi_squared_distribution<double, NoThrowPolicy> chiSquare(at.DF);
    const double from = std::sqrt(boost::math::quantile(chiSquare, kTailLeftOut) / at.DF);
    // The complement is needed because 1 - 1e-17 rounds to 1, whose quantile is infinite.
    const double to = std::min(sMost, std::sqrt(boost::math::quantile(complement(chiSquare, kTailLeftOut)) / at.DF));
    // Written as a negation so that a NaN limit also ends here; a NaN critical t is then caught in
    // Finished.
    if (!(from < to)) {
        at.power = 0;
        return at;
    }
    // With v = DF·s², dv = 2·DF·s ds. In s the integrand stays finite at 0 even for DF = 1, where
    // the density in v does not.
    const auto integrand = [&](double s) {
        const double v = at.DF * s * s;
        const double density = boost::math::pdf(chiSquare, v) * 2 * at.DF * s;
        // The two arguments meet at sMost, where rounding could turn the difference slightly
        // negative.
        return density * std::max(0.0, NormalBetween(upper - at.criticalT * s, lower + at.criticalT * s));
    };
    // The tolerance is relative to the integral, which near 0 has few digits
    // to meet it: the depth bounds the work there.
    constexpr unsigned kMostHalvings = 8;
    at.power = std::min(
        1.0, boost::math::quadrature::gauss_kronrod<double, 31>::integrate(integrand, from, to, kMostHalvings, 1e-10));
    return at;
}

EquivalencePlanOutcome SolveEquivalencePower(const PlanSettings& settings, const EquivalenceEffect& effect, double n)
{
    PlanProblems problems = Check(settings, effect, false);
    CheckN(settings, n, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    return Finished(PlanAtWholeN(settings, effect, n), PlanFigure::Power);
}

// The power rises with n while the difference lies inside the bounds: the
// smallest whole n reaching it is found by doubling, then by halving the
// bracket.
EquivalencePlanOutcome SolveEquivalenceSampleSize(const PlanSettings& settings, const EquivalenceEffect& effect,
                                                  double power)
{
    PlanProblems problems = Check(settings, effect, true);
    CheckTargetPower(settings, power, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    const auto reaches = [&](double n1) { return PlanAtWholeN(settings, effect, n1).at.power >= power; };
    // If the smallest n is 2 and the answer 11, the doubling tries 2, 4, 8 and 16, then the
    // halving tries 12, 10 and 11.
    double low = std::ceil(SmallestN(settings)) - 1;  // below the smallest: taken as not reaching it
    double high = low + 1;
    while (!reaches(high)) {
        if (high >= kMostPerGroup)
            return {std::nullopt, {{PlanProblem::NBeyondLimit, PlanFigure::N}}};
        low = high;
        high = std::min(kMostPerGroup, 2 * high);
    }
    // Throughout, low misses the power and high reaches it; a gap of at least 2 keeps the floored
    // middle strictly between them.
    while (high - low > 1) {
        const double middle = std::floor((low + high) / 2);
        (reaches(middle) ? high : low) = middle;
    }
    const EquivalencePlan plan = PlanAtWholeN(settings, effect, high);
    // The search caps only group 1, so a large ratio can still push group 2 past the limit.
    if (plan.n2 > kMostPerGroup)
        return {std::nullopt, {{PlanProblem::NBeyondLimit, PlanFigure::AllocationRatio}}};
    return Finished(plan, PlanFigure::N);
}
