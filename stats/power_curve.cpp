#include "stats/power_curve.h"

#include <algorithm>

std::vector<PowerCurvePoint> PowerCurve(const PlanSettings& settings, const StudyPlan& plan)
{
    const double from = SmallestN(settings);
    const double to = std::max(2 * plan.n1, from + 1);
    std::vector<PowerCurvePoint> curve(kPowerCurvePoints);
    for (int i = 0; i < kPowerCurvePoints; ++i) {
        const double n = from + (to - from) * i / (kPowerCurvePoints - 1);
        curve[i] = {n, PowerAt(settings, plan.d, n, Group2AtRatio(settings, n)).power};
    }
    return curve;
}
