#pragma once

#include <stdexcept>

// A field's text that cannot be read as a number. The message is the one the
// user sees.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number in the expected notation,
// e.g. "'abc' is not a valid floating point value".
class EConvertError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// A number whose magnitude lies beyond the range of a double.
class FloatingPointOverflow : public ConversionError {
public:
    FloatingPointOverflow() : ConversionError("Floating point overflow") {}
};
