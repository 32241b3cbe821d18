#pragma once

#include <string>

// The DF field holds a whole number from 1 to 2000 once it is left.
inline constexpr int kMinDF = 1;
inline constexpr int kMaxDF = 2000;

// The nearest whole number, exact halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4), at any magnitude.
double RoundToWhole(double value);

// A whole number limited to kMinDF..kMaxDF.
int ClampDF(double whole);

// The decimal text of a whole number, also beyond the range of a 64-bit integer.
std::string WholeNumberText(double whole);
