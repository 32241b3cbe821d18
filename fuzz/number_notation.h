#pragma once

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include "calc/conversion_errors.h"

// StrToFloat's notation and value, written independently of calc/: the
// notation as a regular expression, the value by the C library's strtod (in
// the C locale, which reads a point; it rounds correctly and reports a value
// beyond the double range by ERANGE and an infinity).
inline std::regex FloatNotation(char separator)
{
    const std::string s = std::string("[") + separator + "]";
    return std::regex(" *[+-]?([0-9]+(" + s + "[0-9]*)?|" + s + "[0-9]+)([eE][+-]?[0-9]+)? *");
}

// The separator is a point or a comma.
inline bool InFloatNotation(const std::string& text, char separator)
{
    static const std::regex point = FloatNotation('.');
    static const std::regex comma = FloatNotation(',');
    return std::regex_match(text, separator == ',' ? comma : point);
}

inline double ReferenceStrToFloat(std::string text, char separator)
{
    if (!InFloatNotation(text, separator))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    std::replace(text.begin(), text.end(), separator, '.');
    errno = 0;
    const double value = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        throw FloatingPointOverflow();
    return value;
}
