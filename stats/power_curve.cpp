/*
 * Samples power at evenly spaced n for plotting. Both curves share one loop and differ only in the
 * power function they pass, which gets group 1's n and group 2's at the ratio.
 */
#include "stats/power_curve.h"

#include <algorithm>

namespace {

template <class PowerAtN> std::vector<PowerCurvePoint> Curve(const PlanSettings& settings, double n1, PowerAtN powerAt)
{
    const double from = SmallestN(settings);
    // Keeps the range at least 1 wide when twice n1 is not far enough above the start.
    const double to = std::max(2 * n1, from + 1);
    std::vector<PowerCurvePoint> curve(kPowerCurvePoints);
    for (int i = 0; i < kPowerCurvePoints; ++i) {
        // Dividing by one less than the count puts the last point at the range's end.
        const double n = from + (to - from) * i / (kPowerCurvePoints - 1);
        curve[i] = {n, powerAt(n, Group2AtRatio(settings, n))};
    }
    return curve;
}

}  // namespace

std::vector<PowerCurvePoint> PowerCurve(const PlanSettings& settings, const StudyPlan& plan)
{
    return Curve(settings, plan.n1, [&](double n1, double n2) { return PowerAt(settings, plan.d, n1, n2).power; });
}

std::vector<PowerCurvePoint> EquivalencePowerCurve(const PlanSettings& settings, const EquivalenceEffect& effect,
                                                   const EquivalencePlan& plan)
{
    return Curve(settings, plan.n1,
                 [&](double n1, double n2) { return EquivalencePowerAt(settings, effect, n1, n2).power; });
}
