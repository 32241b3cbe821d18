#pragma once

#include "stats/plan_problem.h"
#include "stats/power_function.h"

// The checks of a plan's figures, each adding its problems, shared by the
// plans of a difference and of equivalence.

void CheckSettings(const PlanSettings& settings, PlanProblems& problems);
void CheckEffect(const PlanSettings& settings, double d, PlanProblems& problems);
// A power to reach: above alpha and below 1.
void CheckTargetPower(const PlanSettings& settings, double power, PlanProblems& problems);
// A given n: whole, from 2 (also group 2's at the ratio) to the limit.
void CheckN(const PlanSettings& settings, double n, PlanProblems& problems);

// Group 2's whole n beside group 1's: ratio·n1 rounded up; 0 but for two samples.
double WholeGroup2(const PlanSettings& settings, double n1);
