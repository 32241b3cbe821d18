#pragma once

#include <vector>

// What is wrong with the figures of a study's plan, and where, for the window
// to say beside the field. Nothing is computed while there is one.
enum class PlanProblem {
    NotFinite,                 // a figure that is not a finite number
    AlphaOutsideRange,         // alpha not strictly between 0 and 1
    PowerOutsideRange,         // a power at or below alpha, or at 1 or above
    EffectZero,                // no n reaches a power above alpha when the effect is 0
    EffectAgainstAlternative,  // a one-sided test's effect on the other side of 0
    SDNotPositive,             // an SD of 0 or below
    CorrelationOutsideRange,   // r outside -1..1
    DifferencesSDZero,         // both SDs equal and r = 1: the differences do not vary
    RatioNotPositive,          // an allocation ratio of 0 or below
    NBelowTwo,                 // fewer than 2 in a group (group 2's through the ratio)
    NNotWhole,                 // an n that is not a whole number
    NBeyondLimit,              // more than 10 million in a group, given or needed
    NotSolved,                 // the equation gave no finite answer
    AlphaNotBelowHalf,         // equivalence: alpha of 0.5 or above leaves no bounds' test
    BoundsNotOrdered,          // equivalence: the lower bound not below the upper
    ExpectedOutsideBounds,     // equivalence: no n shows it when the difference is not inside the bounds
};

// Which figure: each field of the plan.
enum class PlanFigure {
    Alpha,
    Power,
    EffectSize,
    Difference,
    SD,
    SD1,
    SD2,
    Correlation,
    N,
    AllocationRatio,
    LowerBound,
    UpperBound,
    ExpectedDifference
};

struct PlanInputProblem {
    PlanProblem problem;
    PlanFigure figure;

    friend bool operator==(const PlanInputProblem&, const PlanInputProblem&) = default;
};

using PlanProblems = std::vector<PlanInputProblem>;
