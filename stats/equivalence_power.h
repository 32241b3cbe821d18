#pragma once

#include <optional>

#include "stats/plan_problem.h"
#include "stats/power_function.h"
#include "stats/t_test.h"

// Power and sample size of equivalence by two one-sided t-tests (TOST),
// exact: the power is the chance that both one-sided tests reject, an
// integral over the chi-square distribution of the sample's variance (Owen's
// Q in another form). Solved for the n or the power; the settings'
// alternative does not apply.

// The bounds and the difference expected, in the data's units with the SD
// common to the groups, or in units of d with an SD of 1.
struct EquivalenceEffect {
    Interval bounds;
    double expected = 0;
    double SD = 1;
};

struct EquivalenceAtSize {
    double power = 0;
    double criticalT = 0;  // the (1 - alpha) quantile of t at DF
    double SE = 0;         // of the difference, sigma·sqrt(1/n1 + 1/n2) or sigma/sqrt(n)
    double DF = 0;
};

// At n1 in group 1 (the sample, the pairs) and n2 in group 2 (two samples
// only), whole or not, for figures that the plan has checked:
//   power = ∫ f_χ²(v; DF) · max(0, Φ((upper - tc·SE·√(v/DF) - Δ)/SE) - Φ((lower + tc·SE·√(v/DF) - Δ)/SE)) dv.
EquivalenceAtSize EquivalencePowerAt(const PlanSettings& settings, const EquivalenceEffect& effect, double n1,
                                     double n2);

struct EquivalencePlan {
    double n1 = 0;  // n per group: group 1's, the sample's or the pairs'
    double n2 = 0;  // group 2's, ratio·n1 rounded up; 0 but for two samples
    double nTotal = 0;
    EquivalenceAtSize at;
};

struct EquivalencePlanOutcome {
    std::optional<EquivalencePlan> plan;
    PlanProblems problems;
};

// The smallest whole n whose power reaches `power`.
EquivalencePlanOutcome SolveEquivalenceSampleSize(const PlanSettings& settings, const EquivalenceEffect& effect,
                                                  double power);
// The power at group 1's whole n.
EquivalencePlanOutcome SolveEquivalencePower(const PlanSettings& settings, const EquivalenceEffect& effect, double n);
