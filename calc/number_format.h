#pragma once

#include <string>
#include <string_view>

// Fixed-point text of a value for a result field or a graph label.
// `format` is "%W.Df" (W and D decimal digits): D decimals after the current
// DecimalSeparator, at least W characters (blanks in front, never cut), no
// thousands separators. The value is taken in its decimal form to 18
// significant digits and rounded half away from zero at the last decimal; a
// result of zero carries no minus sign. Infinities and NaN are written as
// "inf", "-inf" and "nan". Any other format throws std::invalid_argument.
std::string Format(std::string_view format, long double value);
