#pragma once

#include "calc/calculator_state.h"

// The Pc-to-T command's computation: the t-value at which P(X < t) first exceeds
// Pc, found on the search grid (SearchGridValue).

enum class PcToTStatus { Found, DFNotPositive, PcOutOfRange, NotReached };

// What the window shows for each status other than Found.
inline constexpr char kDFNotPositiveMessage[] = "Make sure that DF-numerator is > 0";
inline constexpr char kPcOutOfRangeMessage[] = "The value of Pc must be > 0 and < 100";
inline constexpr char kPcNotReachedMessage[] = "No t-value up to 1250002.5 reaches this Pc";

struct PcToTOutcome {
    PcToTStatus status;
    int pass = 0;  // the pass at which the search stopped, when Found
    double t = 0;  // the signed t-value, when Found; for "%4.2f"
};

// For the DF field's value, lowered to 300, and Pc in percent as read from its field.
// Writes DF (the value used) and PcValue (the two-sided target: 2p - 1 above the
// median, 1 - 2p at or below it, p = Pc / 100). When found, TValue is the signed
// result: the grid point, negative for Pc below 50. When not reached, TValue is the
// last grid point. Otherwise TValue is left alone.
PcToTOutcome PcToT(CalculatorState& state, int fieldDF, double pc);
