#pragma once

#include <optional>

// The Pc-to-T command's computation: the t-value at which P(X < t) first exceeds
// Pc, found on the search grid (SearchGridValue).

enum class PcToTStatus { Found, DFNotPositive, PcOutOfRange, NotReached };

struct PcToTResult {
    PcToTStatus status;
    double target;  // the two-sided probability aimed at: 2p - 1 above the median,
                    // 1 - 2p at or below it (p = Pc / 100); set whatever the status
    int pass = 0;   // Found: the pass at which the search stopped
    // Where the search stopped: Found, the signed grid point (negative for Pc below
    // 50), for "%4.2f"; NotReached, the last grid point. Nothing when no search ran.
    std::optional<double> t = std::nullopt;
};

// For DF at most 300 (the command lowers the DF field's value) and Pc in percent
// as read from its field. DF of 0 or less and a Pc outside 0 < Pc < 100 are
// refused before the search, in that order.
PcToTResult PcToT(int DF, double pc);
