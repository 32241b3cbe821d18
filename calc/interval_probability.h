#pragma once

// The interval command: P(L < X < U) in percent for limits strictly between
// -kIntervalLimit and kIntervalLimit.

inline constexpr double kIntervalLimit = 4;

enum class IntervalCheck { Valid, LowerOutOfRange, UpperOutOfRange, LowerNotBelowUpper };

// The first check that the parsed limits fail, in the order L's range, U's range, L < U.
IntervalCheck CheckIntervalLimits(double lower, double upper);

struct IntervalResult {
    long double percent;  // Pc(U) - Pc(L) in percent, formed in long double, for "%4.1f"
    bool negativeUpper;   // U < 0: the sign of the limit evaluated last
};

// P(X < x) in percent, from the two-sided probability of |x| with the
// series' products in extended precision, for DF 1..2000 and any x.
double CumulativePercent(int DF, double x);

// For checked limits and the DF field's value taken unchanged (1..2000), with
// the series' products in extended precision.
IntervalResult IntervalProbability(int DF, double lower, double upper);
