#pragma once

#include <cmath>

// The nearest whole number, exact halves going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, 180.5 -> 180), at any magnitude. Under the default
// rounding mode rint does this without saving the floating-point environment
// on every call, as nearbyint would.
inline long double RoundHalfEven(long double value)
{
    return std::rint(value);
}

// The same, for a value whose rounding fits an int (a pixel, a table element).
inline int RoundHalfEvenToInt(long double value)
{
    return static_cast<int>(std::lrint(value));
}
