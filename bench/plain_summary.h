#pragma once

#include <cmath>
#include <vector>

// The plain form the statistics' summaries are measured beside: a two-pass
// mean and SD over doubles.
struct PlainMoments {
    double mean;
    double SD;
};

inline PlainMoments PlainSummary(const std::vector<double>& values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}
