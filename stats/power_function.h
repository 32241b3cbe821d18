#pragma once

#include "calc/alternative.h"
#include "stats/study_design.h"

// What a plan holds fixed: the design, the test's alternative and alpha, and
// for two samples the allocation ratio n2/n1.
struct PlanSettings {
    StudyDesign design = StudyDesign::TwoSample;
    Alternative alternative = Alternative::TwoSided;
    double alpha = 0.05;
    double allocationRatio = 1;
};

// The test's power and the figures it comes from.
struct PowerAtSize {
    double power = 0;
    double criticalT = 0;  // where rejection begins: below it for Less; two-sided also at -criticalT
    double noncentrality = 0;
    double DF = 0;
};

// The power, exact from the noncentral t, at effect d with n1 in group 1 (the
// sample, the pairs) and n2 in group 2 (two samples only), whole or not; a
// two-sided test counts both tails. For figures that the plan has checked.
PowerAtSize PowerAt(const PlanSettings& settings, double d, double n1, double n2);

// Group 2's n beside group 1's where n need not be whole: ratio·n1 for two
// samples; 0 otherwise.
double Group2AtRatio(const PlanSettings& settings, double n1);

// Group 1's smallest n, not whole, with 2 in each group at the ratio.
double SmallestN(const PlanSettings& settings);
