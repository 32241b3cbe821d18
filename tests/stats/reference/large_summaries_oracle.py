#!/usr/bin/env python3
# The means and SDs of kLargeSummaries in group_summary_test.cpp: mpmath at
# 60 digits over the doubles nearest to the typed values, which the
# compensated sums take.
import mpmath as mp
mp.mp.dps = 60

COLUMNS = ["1.7e308\n1.6e308\n1",
           "1.7976931348623157e308\n1.7976931348623157e308\n1e-300",
           "-1.7e308\n-1.7e308\n-1.7e308\n1e-30",
           "1e-200\n3e-170\n2e-200",
           "1.7e308\n-1.7e308\n-1.7e308\n1e-300"]

for column in COLUMNS:
    values = [mp.mpf(float(v)) for v in column.split()]
    n = len(values)
    mean = sum(values) / n
    sd = mp.sqrt(sum((x - mean) ** 2 for x in values) / (n - 1))
    print(repr(column), mp.nstr(mean, 17), mp.nstr(sd, 17))
