#pragma once

#include <optional>

#include "stats/plan_problem.h"

// The standardised effect d of a plan from the figures typed for it. Its sign
// is the difference's.
struct PlannedEffect {
    std::optional<double> d;
    PlanProblems problems;
};

// d = difference / SD; paired, the SD of the differences gives d_z.
PlannedEffect EffectFromDifference(double difference, double SD);

// Paired, from each column's SD and the pairs' correlation r: d_z = difference /
// sqrt(SD1² + SD2² - 2·r·SD1·SD2).
PlannedEffect EffectFromPairedSDs(double difference, double SD1, double SD2, double correlation);
