#pragma once

#include <optional>

// Which tail of the distribution a probability lies in.
enum class TailSide { Upper, Lower };

enum class CriticalTStatus { Value, BeyondDouble };

struct CriticalTResult {
    CriticalTStatus status;
    long double t = 0;  // Value: the critical value, within a double's range
};

// The critical value of a one-tailed test, given by its smaller tail: the t
// with P(X > t) = tail (Upper) or P(X < t) = tail (Lower, a negative t), for
// Student's t with DF degrees of freedom, or for the normal distribution, its
// limit as DF grows, when DF is absent. For DF >= 1 and 0 < tail <= 0.5.
// Exact to a few units in the last place of a double (the textbook's tails,
// from 1e-4 up) or of a long double (beyond), so that it rounds as the exact
// quantile does at the decimals a table shows. Never throws; a t
// beyond a double's range (at DF 1 for a tail below about 1.8e-309) is
// BeyondDouble.
CriticalTResult CriticalT(std::optional<int> DF, long double tail, TailSide side);
