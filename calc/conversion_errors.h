#pragma once

#include <stdexcept>

// A text that is not a number in the expected notation. The message is the
// one the user sees, e.g. "'abc' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number whose magnitude lies beyond the range of a double.
class FloatingPointOverflow : public std::runtime_error {
public:
    FloatingPointOverflow() : std::runtime_error("Floating point overflow") {}
};
