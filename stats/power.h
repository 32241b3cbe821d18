#pragma once

#include <optional>

#include "stats/plan_problem.h"
#include "stats/power_function.h"

// Power and sample size of a t-test, exact from the noncentral t: solved for
// the n, the power or the effect size d, the other two given. A one-sided
// test's effect has the alternative's sign; a two-sided test's may have
// either, and its solved effect is positive.

// Beyond this in a group, a plan is refused.
constexpr double kMostPerGroup = 1e7;

struct StudyPlan {
    double n1 = 0;      // n per group: group 1's, the sample's or the pairs'
    double n2 = 0;      // group 2's, ratio·n1 rounded up; 0 but for two samples
    double nTotal = 0;  // n1 + n2
    // Group 1's n, not whole, at which the power equation holds with group 2 at
    // ratio·n1; the given n when n is given.
    double nExact = 0;
    // The power is reached at the smallest n already (2 in each group), where
    // nExact stays.
    bool reachedAtSmallest = false;
    double power = 0;  // at the whole n
    double d = 0;
    double alpha = 0;
    double criticalT = 0;  // where rejection begins: below it for Less; two-sided also at -criticalT
    double noncentrality = 0;
    double DF = 0;
};

// The plan, or the problems of its figures (then no plan).
struct PlanOutcome {
    std::optional<StudyPlan> plan;
    PlanProblems problems;
};

// The smallest whole n whose power reaches `power`.
PlanOutcome SolveSampleSize(const PlanSettings& settings, double d, double power);
// The power at group 1's whole n (the sample's, the pairs').
PlanOutcome SolvePower(const PlanSettings& settings, double d, double n);
// The smallest effect that group 1's whole n detects with `power`.
PlanOutcome SolveEffectSize(const PlanSettings& settings, double n, double power);
