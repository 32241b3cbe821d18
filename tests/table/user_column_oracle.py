#!/usr/bin/env python3
# The exact cells of the table's user column (kUserCells in
# critical_values_model_test.cpp): mpmath at 80 digits, rounded half to even
# by the decimal module, in the table's notation: fixed decimals up to 14
# significant digits, E notation beyond, "–" beyond a double's range.
from decimal import Decimal, ROUND_HALF_EVEN
import mpmath as mp
mp.mp.dps = 80

def upper_tail(df, t):
    if df is None:
        return mp.erfc(t / mp.sqrt(2)) / 2
    return mp.betainc(mp.mpf(df) / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2

def quantile(df, tail):
    """t >= 0 with P(X > t) = tail, tail <= 1/2."""
    if tail == mp.mpf(1) / 2:
        return mp.mpf(0)
    if df == 1:
        return mp.cot(mp.pi * tail)  # tan(pi (1/2 - tail)), without the cancellation
    lo, hi = mp.mpf(0), mp.mpf(1)
    while upper_tail(df, hi) > tail:
        hi *= 2
    for _ in range(1200):
        mid = (lo + hi) / 2
        if upper_tail(df, mid) > tail:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2

def cell(t, decimals):
    d = Decimal(mp.nstr(t, 50, strip_zeros=False, min_fixed=-mp.inf, max_fixed=mp.inf))
    if abs(d) > Decimal("1.7976931348623157E308"):
        return "–"
    if abs(d) * Decimal(10) ** decimals < Decimal(10) ** 14:
        return str(d.quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN))
    e = d.adjusted()
    m = (d.scaleb(-e)).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN)
    if abs(m) >= 10:
        e += 1
        m = (d.scaleb(-e)).quantize(Decimal(1).scaleb(-decimals), ROUND_HALF_EVEN)
    return f"{m}E{'+' if e >= 0 else '-'}{abs(e)}"

rows = [("99.99999", [1]), ("99.9999999", [1]), ("99.9999", [1]), ("0.000001", [1]),
        ("1e-15", [1, 2000, None]), ("1e-300", [1, 2000, None]),
        ("99.99999999999999", [1, 2000, None]), ("0.0000000001", [1, 2000, None]),
        ("1e-228", [3, 40]), ("1e-310", [1, 2, 2000, None]), ("50", [7])]
for text, dfs in rows:
    pc = mp.mpf(text)
    lower = pc < 50
    tail = (pc if lower else 100 - pc) / 100
    for df in dfs:
        t = quantile(df, tail)
        if lower:
            t = -t
        name = "kNormal" if df is None else str(df)
        print(f'    {{"{text}", {name}, "{mp.nstr(t, 32)}", "{cell(t, 3)}", "{cell(t, 6)}"}},')
