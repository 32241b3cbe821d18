#pragma once

#include <vector>

#include "stats/equivalence_power.h"
#include "stats/power.h"

struct PowerCurvePoint {
    double n = 0;  // group 1's n, not whole; group 2 at ratio·n
    double power = 0;
};

constexpr int kPowerCurvePoints = 200;

// The power against group 1's n for a solved plan's design and effect, from
// the smallest n (2 in each group) to twice the plan's, at evenly spaced n,
// so that the plan's n lies well inside.
std::vector<PowerCurvePoint> PowerCurve(const PlanSettings& settings, const StudyPlan& plan);

// The same for equivalence's power, to twice the plan's n.
std::vector<PowerCurvePoint> EquivalencePowerCurve(const PlanSettings& settings, const EquivalenceEffect& effect,
                                                   const EquivalencePlan& plan);
