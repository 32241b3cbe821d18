#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/decimal_number.h"

// Reading numbers from the texts of input fields. The notation is fixed here,
// not taken from the C locale, so the program's setlocale call cannot change it.

// A whole number in decimal notation: leading blanks, an optional sign (+ or -)
// and digits, nothing after them (not even blanks), within the range of int.
// Throws EConvertError "'text' is not a valid integer value" otherwise.
int StrToInt(const std::string& text);

// A real number written with the current DecimalSeparator: leading blanks, an
// optional sign, digits with at most one separator (either side of it may be
// empty, so "1." and ".5" are read, but not a lone separator), an optional
// exponent (E or e, optional sign, digits) and trailing blanks. The result is
// the double nearest to the decimal value.
// Throws EConvertError "'text' is not a valid floating point value" for any
// other text and FloatingPointOverflow beyond the range of double; a value
// too small for a double gives zero of its sign (or a subnormal).
double StrToFloat(const std::string& text);

// StrToFloat under the current separator; if the text is not a number in that
// notation, once more under the other one (a comma becomes a point, anything
// else a comma). DecimalSeparator is the same afterwards, whatever happened.
double StringToFloat(const std::string& text);

// A text in StrToFloat's notation with `separator`, as its exact decimal
// value (digits as written, leading zeros kept); nothing for any other text.
std::optional<DecimalNumber> ScanDecimal(std::string_view text, char separator);

// ScanDecimal under the current separator, else under the other one, as
// StringToFloat reads.
std::optional<DecimalNumber> StringToDecimal(std::string_view text);
