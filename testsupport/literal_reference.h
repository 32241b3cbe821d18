#pragma once

// Test oracles: the series and the critical-t search written out exactly as the
// algorithms read, with none of the program's shortcuts. Tests and benchmarks
// compare the program's fast forms with these.

#include "calc/two_sided_probability.h"

#include <functional>
#include <optional>

// A(t|DF) with Cos(theta) and Ln(Cos(theta)) taken afresh in every term.
double LiteralTwoSidedProbability(double t, int DF, ProductPrecision precision = ProductPrecision::Double);

// The search pass by pass: pass i adds i * 0.00001 (formed in long double) to the
// running t-value, rounded to double, and evaluates the literal series there.
// Calls stop(pass, t, A) after every pass and ends when it returns true or after
// the last pass; returns the pass it ended at, or nothing when stop never said so.
std::optional<int> LiteralScan(int DF, const std::function<bool(int pass, double t, double A)>& stop);

// The first pass of the scan whose A is strictly above target.
std::optional<int> LiteralFirstPassAbove(double target, int DF);
