#include "calc/number_parsing.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "calc/conversion_errors.h"
#include "calc/decimal_separator.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Removes the run of characters that satisfy `wanted` from the front of rest
// and returns it.
template <typename Predicate> std::string_view TakeWhile(std::string_view& rest, Predicate wanted)
{
    std::size_t length = 0;
    while (length < rest.size() && wanted(rest[length]))
        ++length;
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}

bool TakeChar(std::string_view& rest, char c)
{
    if (rest.empty() || rest.front() != c)
        return false;
    rest.remove_prefix(1);
    return true;
}

// Takes an optional + or -; true for a minus.
bool TakeNegativeSign(std::string_view& rest)
{
    if (TakeChar(rest, '-'))
        return true;
    TakeChar(rest, '+');
    return false;
}

// An exponent beyond this is far outside any floating-point range already,
// and no text has as many digits; capping it keeps the exponent arithmetic
// (the digit loop and the scale) well inside 64 bits.
constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;

std::int64_t SaturatedValue(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + (digit - '0');
        if (value >= ExponentCap)
            return ExponentCap;
    }
    return value;
}

}  // namespace

std::optional<DecimalNumber> ScanDecimal(std::string_view rest, char separator)
{
    DecimalNumber number;
    TakeWhile(rest, IsBlank);
    number.negative = TakeNegativeSign(rest);
    const std::string_view integerPart = TakeWhile(rest, IsDigit);
    std::string_view fraction;
    if (TakeChar(rest, separator))
        fraction = TakeWhile(rest, IsDigit);
    if (integerPart.empty() && fraction.empty())
        return std::nullopt;

    std::int64_t exponent = 0;
    if (TakeChar(rest, 'E') || TakeChar(rest, 'e')) {
        const bool negativeExponent = TakeNegativeSign(rest);
        const std::string_view exponentDigits = TakeWhile(rest, IsDigit);
        if (exponentDigits.empty())
            return std::nullopt;
        exponent = negativeExponent ? -SaturatedValue(exponentDigits) : SaturatedValue(exponentDigits);
    }
    TakeWhile(rest, IsBlank);
    if (!rest.empty())
        return std::nullopt;

    number.digits.append(integerPart).append(fraction);
    number.scale = exponent - static_cast<std::int64_t>(fraction.size());
    return number;
}

std::optional<DecimalNumber> StringToDecimal(std::string_view text)
{
    if (std::optional<DecimalNumber> number = ScanDecimal(text, DecimalSeparator))
        return number;
    return ScanDecimal(text, DecimalSeparator == ',' ? '.' : ',');
}

namespace {

// Correctly rounded; a magnitude beyond a double's range is an error, one
// below it reads as zero of its sign.
double ToDouble(const DecimalNumber& number)
{
    const double value = NearestDouble(number);
    if (std::isinf(value))
        throw FloatingPointOverflow();
    return value;
}

// Puts the decimal separator back when leaving the scope, also by an exception.
class SeparatorRestorer {
public:
    SeparatorRestorer() : saved_(DecimalSeparator) {}
    ~SeparatorRestorer() { DecimalSeparator = saved_; }
    SeparatorRestorer(const SeparatorRestorer&) = delete;
    SeparatorRestorer& operator=(const SeparatorRestorer&) = delete;

private:
    char saved_;
};

}  // namespace

int StrToInt(const std::string& text)
{
    std::string_view rest = text;
    TakeWhile(rest, IsBlank);
    const bool negative = TakeNegativeSign(rest);
    const std::string_view digits = TakeWhile(rest, IsDigit);
    // The magnitude goes through 64 bits so that -2147483648 fits.
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (digits.empty() || !rest.empty() || error != std::errc{} || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

double StrToFloat(const std::string& text)
{
    const std::optional<DecimalNumber> number = ScanDecimal(text, DecimalSeparator);
    if (!number)
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return ToDouble(*number);
}

double StringToFloat(const std::string& text)
{
    try {
        return StrToFloat(text);
    } catch (const EConvertError&) {
        const SeparatorRestorer restorer;
        DecimalSeparator = DecimalSeparator == ',' ? '.' : ',';
        return StrToFloat(text);
    }
}
