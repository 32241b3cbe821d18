#pragma once

#include <array>
#include <charconv>
#include <string>

#include "calc/conversion_errors.h"

// What a conversion of `text` gives, as one comparable text: the value in its
// shortest round-trip form (so equal texts mean equal doubles, sign of zero
// included), or the error's kind and message.
template <typename Convert> std::string ConversionOutcome(Convert convert, const std::string& text)
{
    try {
        const auto value = convert(text);
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return std::string(buffer.data(), result.ptr);
    } catch (const EConvertError& error) {
        return std::string("EConvertError: ") + error.what();
    } catch (const FloatingPointOverflow& error) {
        return std::string("FloatingPointOverflow: ") + error.what();
    }
}
