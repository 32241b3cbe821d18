#!/usr/bin/env python3
"""Noncentral t tails to 40 digits with mpmath 1.3, for the reference rows of
tests/stats/noncentral_t_test.cpp (run by hand; no test calls it).

P(T < t) = E[Phi(t·W - delta)], W = sqrt(V/DF), V chi-squared on DF, integrated
over y = log W with the exact density of y, in many pieces around its bump and
around the step of Phi, by mpmath's tanh-sinh quadrature at 40 digits.

    usage: noncentral_t_oracle.py DF delta t [DF delta t ...]
"""
import sys
from mpmath import mp, mpf, exp, log, erfc, sqrt, loggamma, quad, linspace

mp.dps = 40


def tails(df, delta, t):
    # At the doubles nearest to the arguments, as the tests pass them.
    df, delta, t = mpf(float(df)), mpf(float(delta)), mpf(float(t))
    lognorm = log(2) + df / 2 * log(df / 2) - loggamma(df / 2)

    def density(y):
        return exp(lognorm + df * y - df * exp(2 * y) / 2)

    def lower(y):
        return density(y) * erfc(-(t * exp(y) - delta) / sqrt(2)) / 2

    def upper(y):
        return density(y) * erfc((t * exp(y) - delta) / sqrt(2)) / 2

    width = 1 / sqrt(2 * df)
    # h decays like a normal density for a large DF, like e^{DF·y} to the left
    # and e^{-DF·e^{2y}/2} to the right for a small one.
    lo, hi = (-14 * width, 14 * width) if df > 50 else (-(60 / df + 1), mpf(3))
    points = list(linspace(lo, hi, 200))
    if t != 0 and delta / t > 0:
        step = log(delta / t)
        if lo < step < hi:
            near = 12 / (abs(t) * exp(step))
            points += [p for p in linspace(step - near, step + near, 60) if lo < p < hi]
    points = sorted(set(points))
    return quad(lower, points), quad(upper, points)


args = sys.argv[1:]
for i in range(0, len(args), 3):
    lower, upper = tails(*args[i:i + 3])
    print(args[i], args[i + 1], args[i + 2], mp.nstr(lower, 25), mp.nstr(upper, 25))
