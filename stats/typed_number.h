#pragma once

#include <optional>
#include <string_view>

#include "stats/data_reader.h"

// One cell's text as a TypedValue: an optional sign, digits with at most one
// decimal separator (either side of it may be empty, not both), an optional
// exponent (E or e, an optional sign, digits), nothing else. Nothing when the
// text is not such a number.
std::optional<TypedValue> ReadTypedNumber(std::string_view text, char decimalSeparator);
