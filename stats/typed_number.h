#pragma once

#include <optional>
#include <string_view>

#include "stats/data_reader.h"

// The minus sign U+2212 in UTF-8, as word processors and web pages write a
// negative number.
inline constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// One cell's text as a TypedValue: an optional sign, digits with at most one
// decimal separator (either side of it may be empty, not both), an optional
// exponent (E or e, an optional sign, digits), nothing else; the minus sign
// U+2212 reads as "-". Nothing when the text is not such a number.
std::optional<TypedValue> ReadTypedNumber(std::string_view text, char decimalSeparator);
