#pragma once

#include <string>

// The rules for the degrees of freedom.

// The DF field holds a whole number from 1 to 2000 once it is left.
inline constexpr int kMinDF = 1;
inline constexpr int kMaxDF = 2000;

// The T-to-Pc and Pc-to-T commands and the table builder compute with the DF
// field's value lowered to 300, so that the series' products fit in doubles.
// The interval command takes the field's value unchanged.
inline constexpr int kMaxLoweredDF = 300;

constexpr int LoweredDF(int fieldDF)
{
    return fieldDF > kMaxLoweredDF ? kMaxLoweredDF : fieldDF;
}

// A whole number limited to kMinDF..kMaxDF.
int ClampDF(double whole);

// The decimal text of a whole number, also beyond the range of a 64-bit integer.
std::string WholeNumberText(double whole);
