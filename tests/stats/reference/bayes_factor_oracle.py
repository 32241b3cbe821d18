#!/usr/bin/env python3
"""The default (JZS) Bayes factor over a seeded grid, to 30 digits with
mpmath 1.3, for tests/stats/bayes_factor_oracle_test.cpp, which reads the
table that this writes (run by hand; no test calls it):

    usage: bayes_factor_oracle.py > bayes_factor_oracle.tsv

The textbook integrand over g, as printed, taken over u = log g at 30
digits, where nothing overflows. One side multiplies it by 2·T(±q), T
Student's distribution on DF + 1, q = t·sqrt(a·(DF + 1)/(DF·(1 + a) + t²)),
a = N·r²·g; T's tail from mpmath's incomplete beta, whose series do not
converge at a DF far beyond 10^3: the one-sided rows keep n to 2000 (the
two sides' sum, twice BF10, is tested at every n). The integrand's peak is
found on a grid and the integral split around it at widening steps.

Columns: design (one: N = n, DF = n - 1; two: n1, n2 with N = n1·n2/(n1 + n2),
DF = n1 + n2 - 2), n1, n2, t, r, side (two, greater, less), ln BF.
"""
import math
import random
from mpmath import mp, mpf, exp, log, sqrt, pi, quad, betainc

mp.dps = 30


def log_student_upper(m, y):
    """log P(T > y), T Student's t on m DF: half the incomplete beta."""
    if y < 0:
        return log(1 - exp(log_student_upper(m, -y)))
    return log(betainc(m / 2, mpf(1) / 2, 0, m / (m + y * y), regularized=True) / 2)


def log_integrand(u, t, N, df, r, side):
    g = exp(u)
    a = N * r * r * g
    value = (-log(1 + a) / 2 - (df + 1) / 2 * log(1 + t * t / ((1 + a) * df))
             + (df + 1) / 2 * log(1 + t * t / df)
             - log(2 * pi) / 2 - mpf(3) / 2 * u - 1 / (2 * g) + u)
    if side != "two":
        q = t * sqrt(a * (df + 1) / (df * (1 + a) + t * t))
        value += log(2) + log_student_upper(df + 1, -q if side == "greater" else q)
    return value


def log_bayes_factor(t, N, df, r, side):
    t, N, df, r = mpf(t), mpf(N), mpf(df), mpf(r)
    grid = [mpf(k) / 4 for k in range(-160, 321)]
    values = [log_integrand(u, t, N, df, r, side) for u in grid]
    best = max(range(len(grid)), key=lambda i: values[i])
    scale = values[best]
    peak = grid[best]
    offsets = [mpf(2) ** k / 64 for k in range(0, 14)]
    points = sorted({peak - 60, peak + 400} | {peak + s * o for o in offsets for s in (-1, 1)} | {peak})
    points = [p for p in points if peak - 60 <= p <= peak + 400]
    total = quad(lambda u: exp(log_integrand(u, t, N, df, r, side) - scale), points)
    return scale + log(total)


def main():
    chooser = random.Random(20090401)
    scales = [0.2, math.sqrt(0.5), 1.0, math.sqrt(2)]
    print("design\tn1\tn2\tt\tr\tside\tln_bf")
    for row in range(96):
        design = "one" if row % 3 else "two"
        side = ("two", "greater", "less")[chooser.randrange(3)]
        top = 7 if side == "two" else 3.30103
        n1 = max(2, round(10 ** chooser.uniform(0.30103, top)))
        n2 = max(2, round(n1 * chooser.uniform(0.5, 2))) if design == "two" else 0
        t = 0 if row % 16 == 0 else round(10 ** chooser.uniform(-2, 4), 6) * chooser.choice((-1, 1))
        r = scales[row % 4]
        if design == "one":
            N, df = mpf(n1), mpf(n1 - 1)
        else:
            N, df = mpf(n1) * n2 / (n1 + n2), mpf(n1 + n2 - 2)
        value = log_bayes_factor(t, N, df, r, side)
        print(f"{design}\t{n1}\t{n2}\t{t!r}\t{r!r}\t{side}\t{mp.nstr(value, 25)}", flush=True)


if __name__ == "__main__":
    main()
