#pragma once

#include "calc/calculator_state.h"

// The interval command: P(L < X < U) in percent for limits strictly between -4 and 4.

enum class IntervalCheck { Valid, LowerOutOfRange, UpperOutOfRange, LowerNotBelowUpper };

// What the window shows for each failed check, stray parentheses included.
inline constexpr char kLowerOutOfRangeMessage[] = "The value of L must be > -4 and < +4)";
inline constexpr char kUpperOutOfRangeMessage[] = "The value of U must be > -4 and < +4)";
inline constexpr char kLowerNotBelowUpperMessage[] = "The value of L must be smaller than the value of U)";

// The first check that the parsed limits fail, in the order L's range, U's range, L < U.
IntervalCheck CheckIntervalLimits(double lower, double upper);

// Pc(U) - Pc(L) in percent, formed in long double, for "%4.1f", from LowerLimit and
// UpperLimit (checked) and the DF field's value taken unchanged (1..2000), with the
// series' products in extended precision. Writes DF and NegativeT (the sign of U, the
// limit evaluated last).
long double IntervalProbabilityPercent(CalculatorState& state, int fieldDF);
