/*
 * Turns doubles into the text shown to a reader or, at 17 significant digits, into full-precision
 * text. The public functions first set aside NaN and, in most cases, infinity, because the helpers
 * below them look for digits and an exponent. All rounding goes through ToChars, and the choice
 * between fixed and E notation rests mainly on the exponent read back from rounded text, so the
 * number of digits stays right when rounding carries into a new power of ten. The decimal
 * separator goes in last, as the earlier steps look for a '.'.
 */
#include "stats/result_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace {

// std::to_chars rounds the double's exact value half to even at the last
// digit asked for.
template <class... Precision> std::string ToChars(double value, std::chars_format format, Precision... precision)
{
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision...);
    // std::to_chars writes no terminating null, so the end of the text comes from result.ptr.
    return std::string(buffer.data(), result.ptr);
}

// The power of ten of the leading digit once rounded to `digits` significant digits.
int RoundedExponent(double value, int digits)
{
    // Reading the exponent from the rounded text catches a carry: 9.9996 at 4 digits becomes
    // 1.000e+01, so the result is 1, where the floor of log10 would give 0.
    const std::string text = ToChars(value, std::chars_format::scientific, digits - 1);
    const std::size_t e = text.find('e');
    int exponent = 0;
    // std::from_chars accepts a minus sign but not a plus, so a '+' is stepped over and a '-' is
    // kept.
    const std::string_view digitsOfExponent(text.data() + e + (text[e + 1] == '+' ? 2 : 1),
                                            text.size() - e - (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(digitsOfExponent.data(), digitsOfExponent.data() + digitsOfExponent.size(), exponent);
    return exponent;
}

std::string WithSeparator(std::string text, char decimalSeparator)
{
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

// A rounded zero carries no minus sign.
std::string WithoutNegativeZero(std::string text)
{
    // -0.004 at 2 decimals arrives as "-0.00" and loses its sign; "-0.01" holds another digit and
    // keeps it. The search needs '.' as the separator, so this must run before WithSeparator.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

// d.ddde-x with `digits` significant digits, the exponent without a plus
// sign or leading zeros.
std::string ENotation(double value, int digits, std::string_view e)
{
    const std::string text = ToChars(value, std::chars_format::scientific, digits - 1);
    const std::size_t at = text.find('e');
    std::string exponent = text.substr(at + 1);
    const bool negative = exponent.front() == '-';
    // This strips the sign along with the zeros, so the sign is read beforehand. "-05" leaves "5",
    // and "+00" leaves nothing, which the return line writes as "0".
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, at) + std::string(e) + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
}

// Beyond this a fixed text would run to more digits than anyone reads.
constexpr double kFixedLimit = 1e15;

std::string Fixed(double value, int decimals, char decimalSeparator)
{
    // One digit more than `decimals` keeps the same number of digits after the point: 1e15 at 4
    // decimals reads 1.0000e15.
    if (std::abs(value) >= kFixedLimit)
        return WithSeparator(ENotation(value, decimals + 1, "e"), decimalSeparator);
    return WithSeparator(WithoutNegativeZero(ToChars(value, std::chars_format::fixed, decimals)), decimalSeparator);
}

// `digits` significant digits, fixed from 1e-5 up to kFixedLimit, E notation beyond.
std::string Significant(double value, int digits, char decimalSeparator)
{
    if (value == 0)
        return Fixed(0, digits - 1, decimalSeparator);
    const int exponent = RoundedExponent(value, digits);
    if (exponent < -5 || std::abs(value) >= kFixedLimit)
        return WithSeparator(ENotation(value, digits, "e"), decimalSeparator);
    // At 5 digits, 123.456 has exponent 2 and gets 2 decimals, 123.46. For 123456.7 the difference
    // is -1; the floor of 0 keeps every digit before the point, giving 123457.
    return Fixed(value, std::max(0, digits - 1 - exponent), decimalSeparator);
}

// Infinite values are an interval's open side; NaN is a value no double holds.
std::optional<ShownNumber> NonFinite(double value)
{
    if (std::isnan(value))
        return ShownNumber{"NaN", ShownAs::NotANumber};
    if (std::isinf(value))
        return ShownNumber{value < 0 ? "-∞" : "∞", ShownAs::Infinite};
    return std::nullopt;
}

}  // namespace

ShownNumber FormatT(double t, char decimalSeparator)
{
    return FormatDecimals(t, 4, decimalSeparator);
}

ShownNumber FormatDF(double DF, char decimalSeparator)
{
    // An infinity is marked NotANumber here, unlike in FormatFigure and FormatEffectSize, which
    // pass on ShownAs::Infinite.
    if (const auto shown = NonFinite(DF))
        return {shown->text, ShownAs::NotANumber};
    return {Fixed(DF, std::floor(DF) == DF ? 0 : 3, decimalSeparator)};
}

ShownNumber FormatP(double p, char decimalSeparator)
{
    if (const auto shown = NonFinite(p))
        return {shown->text, ShownAs::NotANumber};
    // A p of exactly 0 ends here too, so it is never shown as a plain zero.
    if (p < 1e-300)
        return {"< 1e-300", ShownAs::BelowLimit};
    // Stricter than Significant, which stays fixed down to 1e-5: 0.00001234 becomes 1.234e-5,
    // while 0.0001234 stays as it is.
    if (RoundedExponent(p, 4) < -4)
        return {WithSeparator(ENotation(p, 4, "e"), decimalSeparator)};
    return {Significant(p, 4, decimalSeparator)};
}

ShownNumber FormatFigure(double value, char decimalSeparator)
{
    if (const auto shown = NonFinite(value))
        return *shown;
    return {Significant(value, 5, decimalSeparator)};
}

ShownNumber FormatEffectSize(double value, char decimalSeparator)
{
    if (const auto shown = NonFinite(value))
        return *shown;
    return {Fixed(value, 3, decimalSeparator)};
}

ShownNumber FormatCount(double n)
{
    if (const auto shown = NonFinite(n))
        return {shown->text, ShownAs::NotANumber};
    // With 0 decimals neither the fixed nor the E notation text has a point, so the separator
    // given here never shows.
    return {Fixed(n, 0, '.')};
}

ShownNumber FormatDecimals(double value, int decimals, char decimalSeparator)
{
    if (const auto shown = NonFinite(value))
        return {shown->text, ShownAs::NotANumber};
    return {Fixed(value, decimals, decimalSeparator)};
}

ShownNumber FormatDigits(double value, int digits, char decimalSeparator)
{
    if (const auto shown = NonFinite(value))
        return {shown->text, ShownAs::NotANumber};
    return {Significant(value, digits, decimalSeparator)};
}

ShownNumber FormatShortOf(double value, double whole, int decimals, char decimalSeparator)
{
    // With whole = 100 and 1 decimal, 99.96 would read 100.0, so the second pass gives 99.96.
    // 99.999 reads as 100 both times and falls through to "> 99.99".
    for (const int shown : {decimals, decimals + 1}) {
        ShownNumber number = FormatDecimals(value, shown, decimalSeparator);
        if (number.text != Fixed(whole, shown, decimalSeparator))
            return number;
    }
    // The largest figure at one decimal more that stays short of `whole`.
    return {"> " + Fixed(whole - std::pow(10.0, -(decimals + 1)), decimals + 1, decimalSeparator)};
}

namespace {

// A factor that a double cannot hold, from log10 of it: its mantissa to
// `digits` significant digits and its exponent.
std::string BeyondDouble(double log10Value, int digits, std::string_view e)
{
    // The floor keeps the mantissa at 1 or above for negative logs as well: -400.3 gives exponent
    // -401 and mantissa 10^0.7 ≈ 5.01.
    double exponent = std::floor(log10Value);
    double mantissa = std::pow(10.0, log10Value - exponent);
    std::string text = ToChars(mantissa, std::chars_format::fixed, digits - 1);
    if (text.front() == '1' && text.size() > 1 && text[1] == '0') {  // 9.99... rounded up to 10
        mantissa /= 10;
        exponent += 1;
        text = ToChars(mantissa, std::chars_format::fixed, digits - 1);
    }
    return text + std::string(e) + (exponent < 0 ? "-" : "") + ToChars(std::abs(exponent), std::chars_format::fixed, 0);
}

bool HeldByDouble(double logValue)
{
    // exp overflows a little above 709 and loses digits to subnormals below about -708, so 700
    // leaves a margin on both sides.
    return std::abs(logValue) < 700;
}

}  // namespace

ShownNumber FormatBayesFactor(double logValue, int digits, char decimalSeparator)
{
    if (std::isnan(logValue))
        return {"NaN", ShownAs::NotANumber};
    // Dividing by ln 10 turns the natural log into log10: 1000 becomes about 434.294, shown at 4
    // digits as 1.970e434.
    if (!HeldByDouble(logValue))
        return {WithSeparator(BeyondDouble(logValue / std::log(10.0), digits, "e"), decimalSeparator)};
    const double value = std::exp(logValue);
    const int exponent = RoundedExponent(value, digits);
    if (exponent < -6 || exponent >= 6)
        return {WithSeparator(ENotation(value, digits, "e"), decimalSeparator)};
    return {Fixed(value, std::max(0, digits - 1 - exponent), decimalSeparator)};
}

namespace {

// 1.2500 as 1.25 and 18.000 as 18.
std::string WithoutTrailingZeros(std::string number)
{
    // Without a point the zeros carry value: 100 must not shrink to 1.
    if (number.find('.') == std::string::npos)
        return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number;
}

}  // namespace

std::string FormatFullPrecision(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0)
        return "0";
    // 17 significant digits are enough to read back the same double.
    const int exponent = RoundedExponent(value, 17);
    // Stopping below 15 also keeps the 16 - exponent decimals of the fixed branch at 2 or more.
    if (exponent < -5 || exponent >= 15) {
        const std::string text = ENotation(value, 17, "E");
        const std::size_t e = text.find('E');
        // Only the mantissa is trimmed; the zero in an exponent such as E20 has to stay.
        return WithoutTrailingZeros(text.substr(0, e)) + text.substr(e);
    }
    return WithoutTrailingZeros(ToChars(value, std::chars_format::fixed, 16 - exponent));
}

std::string FormatBayesFactorFullPrecision(double logValue)
{
    // HeldByDouble is false for NaN, so NaN is tested first and goes through exp to come out as
    // "NaN".
    if (!std::isnan(logValue) && !HeldByDouble(logValue))
        return BeyondDouble(logValue / std::log(10.0), 17, "E");
    return FormatFullPrecision(std::exp(logValue));
}
