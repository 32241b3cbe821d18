#pragma once

#include <optional>

// Targets up to this bound are found by bisection over the pass number, which
// probes passes up to twice the answer or kFirstProbedPass, whichever is larger.
// It finds the scan's pass because, evaluated along the search grid at every DF
// from 1 to 300, A never decreases from pass 1 up to the first pass K whose A
// exceeds the bound, and stays above the bound from K to 2K or kFirstProbedPass
// (checked pass by pass by the test CriticalTSearch.AIsMonotoneWhereBisected).
// Nearer to 1 rounding makes A dip by units in the last place, so a higher target
// is walked to pass by pass. The bound covers every two-decimal Pc from 0.01 to
// 99.99, whose targets are at most 0.9998.
inline constexpr double kMonotoneTargetBound = 0.9999;

// Where the bisection starts: t = 5.2, above the answer for most targets, so
// that one probe brackets it.
inline constexpr int kFirstProbedPass = 1024;

// The first pass of the search grid (SearchGridValue) at which
// TwoSidedProbability(t, DF), products in double, is strictly above target; nothing
// when no pass up to kSearchPasses is. The same pass as walking the grid pass by
// pass. Requires 1 <= DF <= 300.
std::optional<int> FirstPassAbove(double target, int DF);
