#pragma once

#include <cstdint>

#include "stats/data_reader.h"

// A group's figures as the results show them. n is a whole number.
struct GroupSummary {
    double n = 0;
    double mean = 0;
    double SD = 0;
    double SE = 0;
};

// The summary with the SE from the SD: SD / sqrt(n), the one place it is worked out.
GroupSummary SummaryFromSD(double n, double mean, double SD);

// How a summary of data was summed: Exact when every value's typed digits fit
// (64-bit digits at a common power of ten, sums in 128 bits), so that the mean
// and SD keep the decimal data's digits; Compensated when some did not, and a
// compensated two-pass sum over the nearest doubles stood in.
enum class Summation { Exact, Compensated };

struct DataSummary {
    GroupSummary summary;
    Summation summation = Summation::Exact;
    std::int64_t missing = 0;  // cells left out: missing values, or pairs with one
};

// The summary of a column's values, its missing cells left out.
DataSummary SummariseColumn(const DataColumn& column);

// The summary of the differences first - second, row by row, rows with a
// missing value on either side (or beyond the shorter column) left out and
// counted in `missing`.
DataSummary SummariseDifferences(const DataColumn& first, const DataColumn& second);
