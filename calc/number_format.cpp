#include "calc/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "calc/decimal_separator.h"

namespace {

struct FixedFormat {
    std::ptrdiff_t width = 0;
    std::ptrdiff_t decimals = 0;
};

// One of the two counts of "%W.Df": decimal digits only, no sign.
std::ptrdiff_t ParseCount(std::string_view digits, std::string_view format)
{
    std::ptrdiff_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty() || !allDigits || error != std::errc{})
        throw std::invalid_argument("unsupported format \"" + std::string(format) + "\"");
    return count;
}

FixedFormat ParseFixedFormat(std::string_view format)
{
    const std::size_t point = format.find('.');
    if (format.size() < 2 || format.front() != '%' || format.back() != 'f' || point == std::string_view::npos)
        throw std::invalid_argument("unsupported format \"" + std::string(format) + "\"");
    return {ParseCount(format.substr(1, point - 1), format),
            ParseCount(format.substr(point + 1, format.size() - point - 2), format)};
}

// |value| = 0.digits * 10^pointPosition.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    std::ptrdiff_t pointPosition = 0;
};

// The value as 18 significant decimal digits, the precision at which the
// rounding of the last shown decimal is judged.
DecimalDigits EighteenDigits(long double value)
{
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 17);
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));  // [-]d.(17 d)e(+|-)x
    DecimalDigits decimal;
    decimal.negative = text.front() == '-';
    if (decimal.negative)
        text.remove_prefix(1);
    const std::size_t e = text.find('e');
    decimal.digits = std::string(1, text[0]).append(text.substr(2, e - 2));
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);  // from_chars takes only a minus
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), decimal.pointPosition);
    ++decimal.pointPosition;
    return decimal;
}

void AddOneAtLastDigit(DecimalDigits& decimal)
{
    auto digit = decimal.digits.rbegin();
    for (; digit != decimal.digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit != decimal.digits.rend()) {
        ++*digit;
    } else {  // all nines, or no digit kept: the carry makes a new leading 1
        decimal.digits.insert(0, 1, '1');
        ++decimal.pointPosition;
    }
}

enum class Halves { AwayFromZero, ToEven };

// Whether dropping the digits from `kept` on rounds the magnitude up.
bool RoundsUp(const DecimalDigits& decimal, std::ptrdiff_t kept, Halves halves)
{
    if (kept < 0)
        return false;
    const auto first = static_cast<std::size_t>(kept);
    const char dropped = decimal.digits[first];
    if (dropped != '5' || halves == Halves::AwayFromZero)
        return dropped >= '5';
    const bool exactHalf = decimal.digits.find_first_not_of('0', first + 1) == std::string::npos;
    const bool lastKeptOdd = first > 0 && (decimal.digits[first - 1] - '0') % 2 == 1;
    return !exactHalf || lastKeptOdd;
}

// The magnitude rounds, the sign stays apart.
void RoundToDecimals(DecimalDigits& decimal, std::ptrdiff_t decimals, Halves halves = Halves::AwayFromZero)
{
    const std::ptrdiff_t kept = decimal.pointPosition + decimals;
    if (kept >= std::ssize(decimal.digits))
        return;
    const bool up = RoundsUp(decimal, kept, halves);
    decimal.digits.resize(static_cast<std::size_t>(std::max<std::ptrdiff_t>(kept, 0)));
    if (up)
        AddOneAtLastDigit(decimal);
}

// The rounded magnitude with `decimals` digits after the separator.
std::string FixedPointText(const DecimalDigits& decimal, std::ptrdiff_t decimals)
{
    // Digits of |value| * 10^decimals, a whole number once rounded.
    std::string units = decimal.digits;
    units.resize(static_cast<std::size_t>(std::max<std::ptrdiff_t>(decimal.pointPosition + decimals, 0)), '0');
    const auto minimumLength = static_cast<std::size_t>(decimals) + 1;  // a 0 before the separator
    if (units.size() < minimumLength)
        units.insert(0, minimumLength - units.size(), '0');
    if (decimals > 0)
        units.insert(units.size() - static_cast<std::size_t>(decimals), 1, DecimalSeparator);
    return units;
}

std::string PadToWidth(std::string text, std::ptrdiff_t width)
{
    const auto wanted = static_cast<std::size_t>(width);
    if (text.size() < wanted)
        text.insert(0, wanted - text.size(), ' ');
    return text;
}

// Never reached from a field, whose texts are finite numbers; kept plain.
std::string NonFiniteText(long double value)
{
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string Format(std::string_view format, long double value)
{
    const FixedFormat fixed = ParseFixedFormat(format);
    if (!std::isfinite(value))
        return PadToWidth(NonFiniteText(value), fixed.width);
    DecimalDigits decimal = EighteenDigits(value);
    RoundToDecimals(decimal, fixed.decimals);
    const bool isZero = decimal.digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = decimal.negative && !isZero ? "-" : "";
    return PadToWidth(sign + FixedPointText(decimal, fixed.decimals), fixed.width);
}

namespace {

// The decimals that show at least `digits` significant digits of value, and
// at least one; zero has one.
std::ptrdiff_t SignificantDecimals(long double value, int digits)
{
    const DecimalDigits decimal = EighteenDigits(value);
    if (decimal.digits.find_first_not_of('0') == std::string::npos)
        return 1;
    // The leading digit stands at 10^(pointPosition - 1).
    return std::max<std::ptrdiff_t>(1, digits - decimal.pointPosition);
}

// Rounded half to even at `decimals`, without padding.
std::string FixedHalfEven(long double value, std::ptrdiff_t decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    DecimalDigits decimal = EighteenDigits(value);
    RoundToDecimals(decimal, decimals, Halves::ToEven);
    const bool isZero = decimal.digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = decimal.negative && !isZero ? "-" : "";
    return sign + FixedPointText(decimal, decimals);
}

}  // namespace

std::string FormatHalfEven(long double value, int decimals)
{
    return FixedHalfEven(value, decimals);
}

std::string FormatSignificant(long double value, int digits)
{
    return FixedHalfEven(value, SignificantDecimals(value, digits));
}

std::string FormatProbabilityPercent(long double percent)
{
    return FixedHalfEven(percent, SignificantDecimals(std::min(percent, 100 - percent), 3));
}

namespace {

struct Scientific {
    std::string mantissa;  // d.ddd..., after the current DecimalSeparator
    std::ptrdiff_t exponent;
};

// `digits` significant digits of a finite, nonzero value, rounded half to even.
Scientific ScientificDigits(long double value, int digits)
{
    DecimalDigits decimal = EighteenDigits(value);
    RoundToDecimals(decimal, digits - decimal.pointPosition, Halves::ToEven);
    decimal.digits.resize(static_cast<std::size_t>(digits));  // a carry's new leading 1 pushed a 0 out
    std::string mantissa = decimal.negative ? "-" : "";
    mantissa += decimal.digits.front();
    if (digits > 1)
        mantissa.append(1, DecimalSeparator).append(decimal.digits, 1);
    return {mantissa, decimal.pointPosition - 1};
}

}  // namespace

std::string FormatCriticalValue(long double value, int decimals)
{
    // Judged on the value as it rounds: 99999999999.9996 at 3 decimals would need 15 digits.
    const long double units = std::fabs(value) * std::pow(10.0L, decimals);
    if (!std::isfinite(value) || units < std::pow(10.0L, kTrustedDigits) - 0.5L)
        return FixedHalfEven(value, decimals);
    const Scientific scientific = ScientificDigits(value, decimals + 1);
    return scientific.mantissa + "E" + (scientific.exponent < 0 ? "-" : "+") +
           std::to_string(std::abs(scientific.exponent));
}

std::string FormatScientific(long double value, int digits)
{
    if (!std::isfinite(value) || value == 0)
        return FormatSignificant(value, digits);
    const Scientific scientific = ScientificDigits(value, digits);
    return scientific.mantissa + "e" + std::to_string(scientific.exponent);
}

std::string FormatFigure(long double value, int digits)
{
    constexpr long double kSmallestFixed = 1e-6L;
    if (value != 0 && std::abs(value) < kSmallestFixed)
        return FormatScientific(value, digits);
    return FormatSignificant(value, digits);
}
