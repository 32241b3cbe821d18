#!/usr/bin/env python3
"""Power of the t-tests to 40 digits with mpmath 1.3, for the grid of
tests/stats/power_oracle_test.cpp (run by hand; no test calls it).

The critical t solves the central t's upper tail, 1/2·I_{DF/(DF+t²)}(DF/2, 1/2),
for alpha (two-sided: alpha/2). The noncentral t's lower tail at t >= 0 is the
Poisson-mixture series of incomplete beta functions,
    P(T < t) = Phi(-delta) + 1/2·sum_j [p_j·I_x(j+1/2, DF/2) + q_j·I_x(j+1, DF/2)],
    x = t²/(t²+DF), p_j = e^{-delta²/2}(delta²/2)^j/j!,
    q_j = delta·e^{-delta²/2}(delta²/2)^j/(sqrt(2)·Gamma(j+3/2)),
and P(T < t) at t < 0 is 1 - P(T < -t) at -delta. Two-sided power counts both
tails. Group 2's n is ratio·n1 rounded up, as the plan takes it.

    usage: power_oracle.py            prints the grid's C++ rows
"""
import itertools
import math
from mpmath import mp, mpf, betainc, erfc, exp, sqrt, gamma, factorial, findroot

mp.dps = 40


def central_upper(df, t):
    return betainc(df / 2, mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2


def critical_t(df, tail):
    guess = mpf(2)
    return findroot(lambda t: central_upper(df, t) - tail, guess, tol=mpf(10) ** -35)


def lower_at_positive(df, delta, t):
    x = t * t / (t * t + df)
    half = delta * delta / 2
    total = erfc(delta / sqrt(2)) / 2
    terms = int(half + 30 * abs(delta) + 200)
    for j in range(terms):
        p = exp(-half) * half ** j / factorial(j)
        q = delta * exp(-half) * half ** j / (sqrt(2) * gamma(j + mpf(3) / 2))
        total += (p * betainc(j + mpf(1) / 2, df / 2, 0, x, regularized=True)
                  + q * betainc(j + 1, df / 2, 0, x, regularized=True)) / 2
    return total


def lower_tail(df, delta, t):
    if t >= 0:
        return lower_at_positive(df, delta, t)
    return 1 - lower_at_positive(df, -delta, -t)


def power(two_samples, alternative, d, n1, n2, alpha):
    d, alpha = mpf(d), mpf(alpha)
    df = mpf(n1 + n2 - 2) if two_samples else mpf(n1 - 1)
    delta = d * sqrt(mpf(n1 * n2) / (n1 + n2) if two_samples else mpf(n1))
    if alternative == "TwoSided":
        t = critical_t(df, alpha / 2)
        return 1 - lower_tail(df, delta, t) + lower_tail(df, delta, -t)
    t = critical_t(df, alpha)
    if alternative == "Greater":
        return 1 - lower_tail(df, delta, t)
    return lower_tail(df, delta, -t)


def main():
    grid = []
    for design, ratio in [("OneSample", None), ("TwoSample", "1"), ("TwoSample", "0.5"), ("TwoSample", "2.5")]:
        for alternative, d, n1, alpha in itertools.product(
                ["TwoSided", "Greater", "Less"], ["0.2", "0.8"], [3, 10, 60, 5000], ["0.01", "0.05"]):
            signed = "-" + d if alternative == "Less" else d
            n2 = math.ceil(mpf(ratio) * n1) if ratio else 0
            grid.append((design, ratio or "1", alternative, signed, n1, n2, alpha))
    for design, ratio, alternative, d, n1, n2, alpha in grid:
        value = power(design == "TwoSample", alternative, d, n1, n2, alpha)
        print(f"    {{StudyDesign::{design}, {ratio}, Alternative::{alternative}, {d}, {n1}, {n2}, {alpha}, "
              f"{mp.nstr(value, 20)}}},")


if __name__ == "__main__":
    main()
