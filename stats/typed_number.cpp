#include "stats/typed_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An exponent beyond this is far outside a double's range whatever the
// digits; capping it keeps the arithmetic inside 64 bits.
constexpr std::int64_t ExponentCap = 1'000'000;

struct Scanned {
    bool negative = false;
    std::uint64_t digits = 0;     // the significant digits, trailing zeros left out while they fit
    bool digitsFit = true;        // false once the digits exceed 64 bits
    std::int64_t exponent = 0;    // value = digits × 10^exponent
    std::int64_t digitCount = 0;  // significant digits seen, for the magnitude of a value out of range
};

// Appends a digit. Up to 17 digits go straight in; beyond, a run of zeros
// waits aside until a nonzero digit follows, so that 1e21 written out or 0.1
// followed by twenty zeros keeps digits that fit.
class DigitAccumulator {
public:
    void Add(int digit, Scanned& scanned)
    {
        if (digit == 0 && scanned.digits == 0 && scanned.digitsFit)
            return;  // a leading zero
        if (pendingZeros_ == 0 && scanned.digitsFit && scanned.digits < kDirectLimit) {
            scanned.digits = scanned.digits * 10 + static_cast<std::uint64_t>(digit);
            ++scanned.digitCount;
            return;
        }
        if (digit == 0) {
            ++pendingZeros_;
            return;
        }
        scanned.digitCount += pendingZeros_ + 1;
        for (; pendingZeros_ > 0; --pendingZeros_)
            Append(0, scanned);
        Append(digit, scanned);
    }
    std::int64_t PendingZeros() const { return pendingZeros_; }

private:
    static constexpr std::uint64_t kDirectLimit = 100'000'000'000'000'000;  // 10^17: ten times it fits

    static void Append(int digit, Scanned& scanned)
    {
        if (!scanned.digitsFit)
            return;
        std::uint64_t next = 0;
        if (__builtin_mul_overflow(scanned.digits, 10u, &next) ||
            __builtin_add_overflow(next, static_cast<std::uint64_t>(digit), &next) ||
            next > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            scanned.digitsFit = false;
        else
            scanned.digits = next;
    }
    std::int64_t pendingZeros_ = 0;
};

std::optional<Scanned> Scan(std::string_view text, char separator)
{
    Scanned scanned;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        scanned.negative = text[i++] == '-';
    DigitAccumulator accumulator;
    std::int64_t fractionDigits = 0;
    bool anyDigit = false;
    for (; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) {
        accumulator.Add(text[i] - '0', scanned);
    }
    if (i < text.size() && text[i] == separator) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, anyDigit = true) {
            accumulator.Add(text[i] - '0', scanned);
            ++fractionDigits;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t first = i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), ExponentCap);
        if (i == first)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    scanned.exponent = exponent + accumulator.PendingZeros() - fractionDigits;
    return scanned;
}

// 10^k for 0 <= k <= 22, each exact in a double.
constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest to the typed value. Digits below 2^53 at a power of ten
// up to 22 give it with one correctly rounded product or quotient; any other
// value is read from its text.
double Nearest(const Scanned& scanned, std::string_view text, char separator)
{
    double magnitude = 0;
    if (scanned.digits == 0 && scanned.digitsFit) {
        magnitude = 0;
    } else if (scanned.digitsFit && scanned.digits <= (std::uint64_t{1} << 53) && scanned.exponent >= -22 &&
               scanned.exponent <= 22) {
        const auto digits = static_cast<double>(scanned.digits);
        magnitude = scanned.exponent >= 0 ? digits * kExactPowers[static_cast<std::size_t>(scanned.exponent)]
                                          : digits / kExactPowers[static_cast<std::size_t>(-scanned.exponent)];
    } else {
        std::string pointed(text);
        for (char& c : pointed)
            if (c == separator)
                c = '.';
        const char* begin = pointed.data() + (pointed.front() == '+' || pointed.front() == '-' ? 1 : 0);
        const auto [end, error] = std::from_chars(begin, pointed.data() + pointed.size(), magnitude);
        if (error == std::errc::result_out_of_range)  // from_chars leaves the value alone then
            magnitude = scanned.exponent + scanned.digitCount > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    return scanned.negative ? -magnitude : magnitude;
}

// The common form, an optional sign and up to 17 digits with at most one
// separator, read without the general scan's bookkeeping; nothing for any
// other text, which the general scan then reads.
std::optional<Scanned> ScanShort(std::string_view text, char separator)
{
    if (text.size() > 19)
        return std::nullopt;
    Scanned scanned;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        scanned.negative = text[i++] == '-';
    std::int64_t digitCount = 0;
    std::int64_t separatorAt = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            scanned.digits = scanned.digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++digitCount;
        } else if (c == separator && separatorAt < 0) {
            separatorAt = digitCount;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0 || digitCount > 17)
        return std::nullopt;
    scanned.exponent = separatorAt < 0 ? 0 : separatorAt - digitCount;
    scanned.digitCount = digitCount;  // leading zeros too: only a bound is read from it
    return scanned;
}

std::string WithHyphenMinus(std::string_view text)
{
    std::string hyphened(text);
    for (std::size_t at = 0; (at = hyphened.find(kMinusSign, at)) != std::string::npos;)
        hyphened.replace(at, kMinusSign.size(), 1, '-');
    return hyphened;
}

}  // namespace

std::optional<TypedValue> ReadTypedNumber(std::string_view text, char decimalSeparator)
{
    std::optional<Scanned> scanned = ScanShort(text, decimalSeparator);
    if (!scanned && text.find(kMinusSign) != std::string_view::npos)
        return ReadTypedNumber(WithHyphenMinus(text), decimalSeparator);
    if (!scanned)
        scanned = Scan(text, decimalSeparator);
    if (!scanned)
        return std::nullopt;
    TypedValue value;
    value.nearest = Nearest(*scanned, text, decimalSeparator);
    value.digitsFit = scanned->digitsFit && scanned->exponent >= std::numeric_limits<std::int32_t>::min() &&
                      scanned->exponent <= std::numeric_limits<std::int32_t>::max();
    if (value.digitsFit) {
        const auto digits = static_cast<std::int64_t>(scanned->digits);
        value.digits = scanned->negative ? -digits : digits;
        value.exponent = scanned->digits == 0 ? 0 : static_cast<std::int32_t>(scanned->exponent);
    }
    return value;
}
