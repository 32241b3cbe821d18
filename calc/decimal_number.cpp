/*
 * Does exact decimal arithmetic on digit strings with a sign and a power-of-ten scale, and turns
 * results into text or the nearest binary floating-point value. Most operations first pass their
 * numbers through Normalised, which gives each value one digits-and-scale form. Sums line both
 * numbers up at the lower scale and work place by place, while comparisons look at the leading
 * exponents before any digits. The functions return new values and share no state.
 */
#include "calc/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// The magnitude's digits from the place 10^low up, one char per place.
std::string DigitsFrom(const DecimalNumber& number, std::int64_t low)
{
    std::string digits = number.digits;
    // low must not exceed number.scale, since a negative count would wrap to a huge size_t. Digits
    // 25 at scale 1 with low -1 become 2500.
    digits.append(static_cast<std::size_t>(number.scale - low), '0');
    return digits;
}

// a + b or a - b of two magnitudes at the same places, a >= b for a difference.
std::string AddDigits(std::string a, std::string b, bool subtract)
{
    // One place more than the longer number leaves room for a final carry, as in 99 + 1 = 100; Sum
    // strips an unused leading zero through Normalised.
    const std::size_t length = std::max(a.size(), b.size()) + 1;
    a.insert(0, length - a.size(), '0');
    b.insert(0, length - b.size(), '0');
    int carry = 0;
    for (std::size_t i = length; i-- > 0;) {
        int digit = (a[i] - '0') + (subtract ? -(b[i] - '0') : b[i] - '0') + carry;
        // A borrow travels as a carry of -1: in 100 - 1 the last place gives -1, which becomes 9
        // with -1 passed on to the left.
        carry = digit < 0 ? -1 : digit / 10;
        digit -= 10 * carry;
        a[i] = static_cast<char>('0' + digit);
    }
    return a;
}

int CompareMagnitudes(const DecimalNumber& a, const DecimalNumber& b)
{
    const std::optional<std::int64_t> ea = LeadingExponent(a);
    const std::optional<std::int64_t> eb = LeadingExponent(b);
    if (!ea || !eb)
        return ea ? 1 : (eb ? -1 : 0);
    if (*ea != *eb)
        return *ea < *eb ? -1 : 1;
    // The same leading place: the digits compare as texts, the shorter padded with zeros.
    const DecimalNumber na = Normalised(a);
    const DecimalNumber nb = Normalised(b);
    // Trailing zeros are gone by now, so equal magnitudes have equal texts, and 12 sorts before
    // 125 as 1.2 does before 1.25.
    const int order = na.digits.compare(nb.digits);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

template <class Real> Real Nearest(const DecimalNumber& number)
{
    const DecimalNumber normal = Normalised(number);
    const std::optional<std::int64_t> exponent = LeadingExponent(normal);
    const Real sign = normal.negative ? -1 : 1;
    // Zero is answered here because its empty digits would give from_chars no number to parse; a
    // negative zero comes out as -0.0.
    if (!exponent)
        return sign * 0;
    const std::string plain = normal.digits + "e" + std::to_string(normal.scale);
    Real value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // from_chars reports overflow and underflow alike; the magnitude tells them apart.
    if (error == std::errc::result_out_of_range)
        return *exponent > 0 ? sign * std::numeric_limits<Real>::infinity() : sign * 0;
    return sign * value;
}

}  // namespace

DecimalNumber DecimalConstant(std::string_view text)
{
    DecimalNumber number;
    const std::size_t point = text.find('.');
    number.digits = std::string(text.substr(0, point));
    if (point != std::string_view::npos) {
        number.digits.append(text.substr(point + 1));
        // For 0.025 the digits are 0025 and the scale is -3.
        number.scale = -static_cast<std::int64_t>(text.size() - point - 1);
    }
    return Normalised(number);
}

DecimalNumber Normalised(DecimalNumber number)
{
    const std::size_t first = number.digits.find_first_not_of('0');
    // Zero's scale is reset but its sign is kept, so == tells -0 from 0 although Compare does not.
    if (first == std::string::npos)
        return {number.negative, {}, 0};
    const std::size_t last = number.digits.find_last_not_of('0');
    // The dropped trailing zeros are counted while digits still has its full length: 0250 at scale
    // -3 becomes 25 at scale -2.
    number.scale += static_cast<std::int64_t>(number.digits.size() - 1 - last);
    number.digits = number.digits.substr(first, last - first + 1);
    return number;
}

std::optional<std::int64_t> LeadingExponent(const DecimalNumber& number)
{
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::nullopt;
    return number.scale + static_cast<std::int64_t>(number.digits.size() - first) - 1;
}

int Compare(const DecimalNumber& a, const DecimalNumber& b)
{
    const bool aNegative = a.negative && LeadingExponent(a);
    const bool bNegative = b.negative && LeadingExponent(b);
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    const int magnitudes = CompareMagnitudes(a, b);
    return aNegative ? -magnitudes : magnitudes;
}

DecimalNumber Shifted(DecimalNumber number, std::int64_t power)
{
    number.scale += power;
    return number;
}

DecimalNumber Sum(const DecimalNumber& a, const DecimalNumber& b)
{
    const DecimalNumber na = Normalised(a);
    const DecimalNumber nb = Normalised(b);
    const std::int64_t low = std::min(na.scale, nb.scale);
    if (na.negative == nb.negative)
        return Normalised({na.negative, AddDigits(DigitsFrom(na, low), DigitsFrom(nb, low), false), low});
    // Opposite signs: the smaller magnitude from the larger, with the larger's sign.
    const bool aLarger = CompareMagnitudes(na, nb) >= 0;
    const DecimalNumber& larger = aLarger ? na : nb;
    const DecimalNumber& smaller = aLarger ? nb : na;
    // Equal magnitudes leave empty digits with a's sign, so -5 + 5 is a negative zero, which
    // DecimalText still writes as 0.
    return Normalised({larger.negative, AddDigits(DigitsFrom(larger, low), DigitsFrom(smaller, low), true), low});
}

DecimalNumber Difference(const DecimalNumber& a, const DecimalNumber& b)
{
    DecimalNumber negated = b;
    negated.negative = !b.negative;
    return Sum(a, negated);
}

std::int64_t DecimalPlaces(const DecimalNumber& number)
{
    return std::max<std::int64_t>(0, -Normalised(number).scale);
}

long double NearestLongDouble(const DecimalNumber& number)
{
    return Nearest<long double>(number);
}

double NearestDouble(const DecimalNumber& number)
{
    return Nearest<double>(number);
}

std::string DecimalText(const DecimalNumber& number, char separator, std::int64_t maxDecimals)
{
    const DecimalNumber normal = Normalised(number);
    const std::optional<std::int64_t> exponent = LeadingExponent(normal);
    if (!exponent)
        return "0";
    const std::string sign = normal.negative ? "-" : "";
    // Digits 125 at scale -42 have the leading exponent -40, and become 1.25E-40 when maxDecimals
    // is below 42.
    if (-normal.scale > maxDecimals || normal.scale > maxDecimals) {
        std::string mantissa = normal.digits.substr(0, 1);
        if (normal.digits.size() > 1)
            mantissa += separator + normal.digits.substr(1);
        return sign + mantissa + "E" + std::to_string(*exponent);
    }
    if (normal.scale >= 0)
        return sign + normal.digits + std::string(static_cast<std::size_t>(normal.scale), '0');
    const auto decimals = static_cast<std::size_t>(-normal.scale);
    std::string digits = normal.digits;
    // Digits 25 with three decimals are padded to 0025, so that the separator goes in at index 1
    // and gives 0.025.
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, separator);
    return sign + digits;
}
