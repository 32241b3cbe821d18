#pragma once

// The cumulative probability Pc = P(X < T) of the T-to-Pc command.

struct TToPcResult {
    double absT;            // |T|, where the series is evaluated
    bool negativeT;         // T < 0; minus zero is not negative
    long double pcPercent;  // Pc * 100, formed in long double, for "%4.1f"
};

// Requires 1 <= DF <= 300 (the command lowers the DF field's value).
TToPcResult TToPc(int DF, double t);
