#pragma once

#include <cstdint>
#include <span>

// Order statistics of the pairwise values that the rank tests' estimates and
// intervals stand on, found without making all of them: n(n+1)/2 Walsh
// averages or n1·n2 differences are too many to sort at 10^5 values. A
// bisection over the doubles counts, in one linear pass over the sorted
// values, how many pairwise values lie at or below a candidate; the smallest
// double with at least k of them below is the k-th value itself. At most 64
// passes.

// The k-th smallest (k from 1) of the Walsh averages (x_i + x_j)/2, i <= j,
// of ascending values.
double KthWalshAverage(std::span<const double> ascending, std::int64_t k);

// The k-th smallest of the differences x_i - y_j of ascending x and y.
double KthDifference(std::span<const double> ascendingX, std::span<const double> ascendingY, std::int64_t k);

// The medians of the same: the middle one, or the midpoint of the middle two.
double MedianWalshAverage(std::span<const double> ascending);
double MedianDifference(std::span<const double> ascendingX, std::span<const double> ascendingY);
