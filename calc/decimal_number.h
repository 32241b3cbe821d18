#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A decimal number held exactly as written: (-1)^negative * digits * 10^scale.
// Arithmetic on it keeps every digit a user typed, where a double would round
// them away (near 100 a double steps by about 1.4e-14).
struct DecimalNumber {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    std::int64_t scale = 0;

    bool operator==(const DecimalNumber&) const = default;
};

// A constant written with a point, e.g. "0.025".
DecimalNumber DecimalConstant(std::string_view text);

// Leading and trailing zeros taken off the digits, the trailing ones into the scale.
DecimalNumber Normalised(DecimalNumber number);

// -1, 0 or 1 as a < b, a = b, a > b.
int Compare(const DecimalNumber& a, const DecimalNumber& b);

// The exponent of the leading digit: 2 for 123, -3 for 0.00123; none for zero.
std::optional<std::int64_t> LeadingExponent(const DecimalNumber& number);

// number * 10^power.
DecimalNumber Shifted(DecimalNumber number, std::int64_t power);

// a + b and a - b, exactly. Both hold every digit between the two numbers'
// places, so they are meant for numbers whose places lie close together.
DecimalNumber Sum(const DecimalNumber& a, const DecimalNumber& b);
DecimalNumber Difference(const DecimalNumber& a, const DecimalNumber& b);

// The number of digits after the point in its shortest fixed-point text.
std::int64_t DecimalPlaces(const DecimalNumber& number);

// The nearest long double and the nearest double: 0 where the magnitude lies
// below their range (half the smallest subnormal), an infinity above it.
long double NearestLongDouble(const DecimalNumber& number);
double NearestDouble(const DecimalNumber& number);

// The exact value as text with `separator`, without trailing zeros: "0.025",
// "99.75", "90", "-3". With more than `maxDecimals` decimals (or trailing
// zeros), in E notation with all its digits instead: "1E-302", "1.25E-40".
std::string DecimalText(const DecimalNumber& number, char separator, std::int64_t maxDecimals);
