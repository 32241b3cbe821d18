#include "stats/power.h"

#include "calc/no_throw_policy.h"
#include "stats/noncentral_t.h"
#include "stats/root_in_bracket.h"

#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>

namespace {

bool TwoSamples(const PlanSettings& settings)
{
    return settings.design == StudyDesign::TwoSample;
}

bool AlphaValid(const PlanSettings& settings)
{
    return settings.alpha > 0 && settings.alpha < 1;
}

bool RatioValid(const PlanSettings& settings)
{
    return std::isfinite(settings.allocationRatio) && settings.allocationRatio > 0;
}

// Group 2's whole n beside group 1's: ratio·n1 rounded up, once the
// product's last bits are dropped, so that 0.1·30 gives 3 and not 4.
double WholeGroup2(const PlanSettings& settings, double n1)
{
    if (!TwoSamples(settings))
        return 0;
    return std::ceil(settings.allocationRatio * n1 * (1 - 1e-12));
}

void CheckSettings(const PlanSettings& settings, PlanProblems& problems)
{
    if (!std::isfinite(settings.alpha))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::Alpha});
    else if (!AlphaValid(settings))
        problems.push_back({PlanProblem::AlphaOutsideRange, PlanFigure::Alpha});
    if (!TwoSamples(settings))
        return;
    if (!std::isfinite(settings.allocationRatio))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::AllocationRatio});
    else if (!RatioValid(settings))
        problems.push_back({PlanProblem::RatioNotPositive, PlanFigure::AllocationRatio});
}

void CheckEffect(const PlanSettings& settings, double d, PlanProblems& problems)
{
    if (!std::isfinite(d))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::EffectSize});
    else if (d == 0)
        problems.push_back({PlanProblem::EffectZero, PlanFigure::EffectSize});
    else if ((settings.alternative == Alternative::Greater && d < 0) ||
             (settings.alternative == Alternative::Less && d > 0))
        problems.push_back({PlanProblem::EffectAgainstAlternative, PlanFigure::EffectSize});
}

void CheckTargetPower(const PlanSettings& settings, double power, PlanProblems& problems)
{
    if (!std::isfinite(power))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::Power});
    else if (power <= 0 || power >= 1 || (AlphaValid(settings) && power <= settings.alpha))
        problems.push_back({PlanProblem::PowerOutsideRange, PlanFigure::Power});
}

void CheckN(const PlanSettings& settings, double n, PlanProblems& problems)
{
    if (!std::isfinite(n))
        problems.push_back({PlanProblem::NotFinite, PlanFigure::N});
    else if (n < 2)
        problems.push_back({PlanProblem::NBelowTwo, PlanFigure::N});
    else if (n != std::floor(n))
        problems.push_back({PlanProblem::NNotWhole, PlanFigure::N});
    else if (n > kMostPerGroup)
        problems.push_back({PlanProblem::NBeyondLimit, PlanFigure::N});
    else if (TwoSamples(settings) && RatioValid(settings)) {
        const double n2 = WholeGroup2(settings, n);
        if (n2 < 2)
            problems.push_back({PlanProblem::NBelowTwo, PlanFigure::AllocationRatio});
        else if (n2 > kMostPerGroup)
            problems.push_back({PlanProblem::NBeyondLimit, PlanFigure::AllocationRatio});
    }
}

PlanOutcome Refused(PlanProblem problem, PlanFigure figure)
{
    return {std::nullopt, {{problem, figure}}};
}

StudyPlan PlanAtWholeN(const PlanSettings& settings, double d, double n1)
{
    const double n2 = WholeGroup2(settings, n1);
    const PowerAtSize at = PowerAt(settings, d, n1, n2);
    StudyPlan plan;
    plan.n1 = n1;
    plan.n2 = n2;
    plan.nTotal = n1 + n2;
    plan.nExact = n1;
    plan.power = at.power;
    plan.d = d;
    plan.alpha = settings.alpha;
    plan.criticalT = at.criticalT;
    plan.noncentrality = at.noncentrality;
    plan.DF = at.DF;
    return plan;
}

// The plan, unless a figure of it came out of the computation not finite.
PlanOutcome Finished(const StudyPlan& plan, PlanFigure solvedFor)
{
    for (const double figure : {plan.nExact, plan.power, plan.d, plan.criticalT, plan.noncentrality, plan.DF})
        if (!std::isfinite(figure))
            return Refused(PlanProblem::NotSolved, solvedFor);
    return {plan, {}};
}

// Where f, rising over [a, b] with f(a) = fa and f(b) = fb, crosses 0, to
// about 13 digits; an end where f is already at or past 0 there; NaN where
// the search runs out of steps first.
template <class F> double RisingRoot(F f, double a, double b, double fa, double fb)
{
    if (fa >= 0)
        return a;
    if (fb <= 0)
        return b;
    return RootInBracket(f, a, b, fa, fb, 44, 100);
}

// The effect d at which the test with n1 and n2 has `power`.
double EffectForPower(const PlanSettings& settings, double n1, double n2, double power)
{
    // At d = 1 the noncentrality is the factor from d to it.
    const PowerAtSize unit = PowerAt(settings, 1, n1, n2);
    switch (settings.alternative) {
    case Alternative::Greater:
        return NoncentralityAtUpperTail(unit.DF, unit.criticalT, power) / unit.noncentrality;
    case Alternative::Less:
        return NoncentralityAtLowerTail(unit.DF, unit.criticalT, power) / unit.noncentrality;
    case Alternative::TwoSided:
        break;
    }
    // The far tail adds at most alpha/2 to the near one, so the answer lies
    // between the near tail's answers for power - alpha/2 and for power.
    const double low = NoncentralityAtUpperTail(unit.DF, unit.criticalT, power - settings.alpha / 2);
    const double high = NoncentralityAtUpperTail(unit.DF, unit.criticalT, power);
    if (!std::isfinite(low) || !std::isfinite(high))
        return NAN;
    const auto shortfall = [&](double delta) {
        return PowerAt(settings, delta / unit.noncentrality, n1, n2).power - power;
    };
    return RisingRoot(shortfall, low, high, shortfall(low), shortfall(high)) / unit.noncentrality;
}

struct ExactN {
    double n = NAN;
    bool atSmallest = false;
    std::optional<PlanProblem> problem;
};

// Group 1's n by the normal approximation, which lies a little below the t's.
double NormalApproximateN(const PlanSettings& settings, double d, double power)
{
    const double tail = settings.alternative == Alternative::TwoSided ? settings.alpha / 2 : settings.alpha;
    const double z = std::sqrt(2.0) * (boost::math::erfc_inv(2 * tail, NoThrowPolicy()) +
                                       boost::math::erfc_inv(2 * (1 - power), NoThrowPolicy()));
    const double ratio = settings.allocationRatio;
    return (z / d) * (z / d) * (TwoSamples(settings) ? (1 + ratio) / ratio : 1);
}

// Group 1's n, not whole, at which the power equation holds with group 2 at
// ratio·n1, each group from 2 to the limit. The root is bracketed from the
// normal approximation up, so that the search does not crawl down from the
// limit, where the power is flat.
ExactN SolveExactN(const PlanSettings& settings, double d, double power)
{
    const auto shortfall = [&](double n1) {
        return PowerAt(settings, d, n1, Group2AtRatio(settings, n1)).power - power;
    };
    const double largest =
        TwoSamples(settings) ? std::min(kMostPerGroup, kMostPerGroup / settings.allocationRatio) : kMostPerGroup;
    double low = SmallestN(settings);
    if (low > largest)
        return {.problem = PlanProblem::NBeyondLimit};
    double atLow = shortfall(low);
    if (std::isnan(atLow))
        return {.problem = PlanProblem::NotSolved};
    if (atLow >= 0)
        return {.n = low, .atSmallest = true, .problem = std::nullopt};
    const double guess = NormalApproximateN(settings, d, power);
    for (const double end : {guess, 1.2 * guess + 10, largest}) {
        const double high = std::min(end, largest);
        if (!(high > low))
            continue;
        const double atHigh = shortfall(high);
        if (std::isnan(atHigh))
            return {.problem = PlanProblem::NotSolved};
        if (atHigh >= 0) {
            const double n = RisingRoot(shortfall, low, high, atLow, atHigh);
            if (!std::isfinite(n))
                return {.problem = PlanProblem::NotSolved};
            return {.n = n, .atSmallest = false, .problem = std::nullopt};
        }
        low = high;
        atLow = atHigh;
    }
    return {.problem = PlanProblem::NBeyondLimit};
}

// The plan at the smallest whole n1 that reaches the power, none within the
// limit. Whether n1 reaches it only turns from no to yes as n1 grows, with
// group 2 rounded up beside it, which may carry it well below the exact n (a
// ratio of 1e-5 gives group 2 its 2 from n1 100001 on, where the exact n is
// 200000): so the search gallops from the exact n to a bracket, either way,
// and halves it, at most about 3·log2 of the limit plans in all.
std::optional<StudyPlan> SmallestWholeN(const PlanSettings& settings, double d, double power, double nExact)
{
    const auto reaches = [&](double n1) {
        return (!TwoSamples(settings) || WholeGroup2(settings, n1) >= 2) &&
               PlanAtWholeN(settings, d, n1).power >= power;
    };
    // low does not reach the power (1 stands for below 2), high does.
    double high = std::max(2.0, std::ceil(nExact));
    double low = high - 1;
    for (double step = 1; !reaches(high); step *= 2) {
        if (high >= kMostPerGroup)
            return std::nullopt;
        low = high;
        high = std::min(high + step, kMostPerGroup);
    }
    for (double step = 1; low >= 2 && reaches(low); step *= 2) {
        high = low;
        low = std::max(1.0, low - step);
    }
    while (high - low > 1) {
        const double middle = std::floor(low + (high - low) / 2);
        if (reaches(middle))
            high = middle;
        else
            low = middle;
    }
    const StudyPlan plan = PlanAtWholeN(settings, d, high);
    if (plan.n2 > kMostPerGroup)
        return std::nullopt;
    return plan;
}

}  // namespace

PlanOutcome SolveSampleSize(const PlanSettings& settings, double d, double power)
{
    PlanProblems problems;
    CheckSettings(settings, problems);
    CheckEffect(settings, d, problems);
    CheckTargetPower(settings, power, problems);
    if (!problems.empty())
        return {std::nullopt, problems};

    const ExactN exact = SolveExactN(settings, d, power);
    if (exact.problem)
        return Refused(*exact.problem, PlanFigure::N);
    std::optional<StudyPlan> plan = SmallestWholeN(settings, d, power, exact.n);
    if (!plan)
        return Refused(PlanProblem::NBeyondLimit, PlanFigure::N);
    plan->nExact = exact.n;
    plan->reachedAtSmallest = exact.atSmallest;
    return Finished(*plan, PlanFigure::N);
}

PlanOutcome SolvePower(const PlanSettings& settings, double d, double n)
{
    PlanProblems problems;
    CheckSettings(settings, problems);
    CheckEffect(settings, d, problems);
    CheckN(settings, n, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    return Finished(PlanAtWholeN(settings, d, n), PlanFigure::Power);
}

PlanOutcome SolveEffectSize(const PlanSettings& settings, double n, double power)
{
    PlanProblems problems;
    CheckSettings(settings, problems);
    CheckN(settings, n, problems);
    CheckTargetPower(settings, power, problems);
    if (!problems.empty())
        return {std::nullopt, problems};
    const double d = EffectForPower(settings, n, WholeGroup2(settings, n), power);
    return Finished(PlanAtWholeN(settings, d, n), PlanFigure::EffectSize);
}
