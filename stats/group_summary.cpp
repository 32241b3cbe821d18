#include "stats/group_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The compilers of both Debian releases have it; ISO C++ does not.
__extension__ typedef __int128 Int128;

// 10^k for 0 <= k <= 28: a value scaled to the common power of ten stays
// below 2^95, so that 10^7 of them and more sum inside 128 bits.
constexpr std::array<Int128, 29> PowersOfTen()
{
    std::array<Int128, 29> powers{};
    Int128 power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}
constexpr std::array<Int128, 29> kPowersOfTen = PowersOfTen();
constexpr Int128 kScaledLimit = Int128{1} << 95;

// The value's digits at the power of ten `scale` (at most its own exponent,
// unless the value is 0), or nothing when they would not stay below 2^95.
std::optional<Int128> Scaled(const TypedValue& value, std::int32_t scale)
{
    if (!value.digitsFit)
        return std::nullopt;
    if (value.digits == 0)  // a zero has no exponent of its own to go by
        return 0;
    const std::int64_t shift = std::int64_t{value.exponent} - scale;
    if (shift < 0 || shift >= std::ssize(kPowersOfTen))
        return std::nullopt;
    // Digits below 2^63 times 10^9 or less stay below 2^93: no overflow to
    // look for, which in 128 bits is a call of its own.
    constexpr std::int64_t kShiftWithoutOverflow = 9;
    Int128 scaled = 0;
    if (shift <= kShiftWithoutOverflow)
        scaled = Int128{value.digits} * kPowersOfTen[static_cast<std::size_t>(shift)];
    else if (__builtin_mul_overflow(Int128{value.digits}, kPowersOfTen[static_cast<std::size_t>(shift)], &scaled))
        return std::nullopt;
    if (scaled >= kScaledLimit || scaled <= -kScaledLimit)
        return std::nullopt;
    return scaled;
}

// value × 10^exponent in long double: a power of ten up to 10^27 is exact
// there, so the product or quotient is correctly rounded.
long double TimesPowerOfTen(long double value, std::int64_t exponent)
{
    if (exponent >= 0)
        return exponent < 28 ? value * static_cast<long double>(kPowersOfTen[static_cast<std::size_t>(exponent)])
                             : value * std::pow(10.0L, static_cast<long double>(exponent));
    return -exponent < 28 ? value / static_cast<long double>(kPowersOfTen[static_cast<std::size_t>(-exponent)])
                          : value * std::pow(10.0L, static_cast<long double>(exponent));
}

// Mean and SD of whole numbers x_i × 10^scale, from exact sums: the mean as
// the whole part q of sum/n plus the remainder r/n, and n·SS = n·Σ(x - q)² - r²
// in integers, so that no digit of the data is lost before the last division.
// Where Σ(x - q)² outgrows 128 bits, its terms are summed in long double,
// each exact to 64 bits and all positive. Nothing when some x_i is missing
// (its digits do not fit at that power of ten).
template <class ForEachScaled> std::optional<GroupSummary> ExactSummary(ForEachScaled forEachScaled, std::int32_t scale)
{
    Int128 sum = 0;
    std::int64_t count = 0;
    bool allFit = true;
    forEachScaled([&](std::optional<Int128> x) {
        allFit = allFit && x.has_value();
        sum += x.value_or(0);
        ++count;
    });
    if (!allFit)
        return std::nullopt;
    const auto n = static_cast<double>(count);
    if (count == 0)
        return GroupSummary{0, NAN, NAN, NAN};
    const Int128 q = sum / count;
    const Int128 r = sum % count;
    const long double mean = TimesPowerOfTen(static_cast<long double>(q) + static_cast<long double>(r) / count, scale);
    if (count < 2)
        return GroupSummary{n, static_cast<double>(mean), NAN, NAN};
    Int128 squares = 0;
    bool overflow = false;
    forEachScaled([&](std::optional<Int128> x) {
        // A deviation below 2^63 squares below 2^126 without a check.
        constexpr Int128 kShortDeviation = Int128{1} << 63;
        const Int128 deviation = *x - q;
        Int128 square = 0;
        if (deviation < kShortDeviation && deviation > -kShortDeviation)
            square = deviation * deviation;
        else
            overflow = overflow || __builtin_mul_overflow(deviation, deviation, &square);
        overflow = overflow || __builtin_add_overflow(squares, square, &squares);
    });
    Int128 nSS = 0;
    long double variance = 0;
    if (!overflow && !__builtin_mul_overflow(squares, Int128{count}, &nSS)) {
        variance = static_cast<long double>(nSS - r * r) / (static_cast<long double>(count) * (count - 1));
    } else {
        long double looseSquares = 0;
        forEachScaled([&](std::optional<Int128> x) {
            const auto deviation = static_cast<long double>(*x - q);
            looseSquares += deviation * deviation;
        });
        variance = (looseSquares - static_cast<long double>(r) * static_cast<long double>(r) / count) / (count - 1);
    }
    const long double SD = TimesPowerOfTen(std::sqrt(variance), scale);
    return SummaryFromSD(n, static_cast<double>(mean), static_cast<double>(SD));
}

// Neumaier's compensated sum, so that the mean of many doubles keeps its digits.
class CompensatedSum {
public:
    void Add(double x)
    {
        const double t = sum_ + x;
        compensation_ += std::abs(sum_) >= std::abs(x) ? (sum_ - t) + x : (x - t) + sum_;
        sum_ = t;
    }
    double Value() const { return sum_ + compensation_; }

private:
    double sum_ = 0;
    double compensation_ = 0;
};

// 2^-k, the factor that keeps a sum of n terms up to `largest` in magnitude
// within a double.
double SumScale(double largest, double n)
{
    const int room = std::numeric_limits<double>::max_exponent - 3 - std::ilogb(largest) - std::ilogb(n);
    return std::ldexp(1.0, std::min(room, 0));
}

// 2^-k that takes `largest` to between 1 and 2, so that squares of terms up
// to twice it neither overflow nor underflow where they count.
double SquareScale(double largest)
{
    if (largest == 0)
        return 1;
    const int exponent = std::clamp(std::ilogb(largest), std::numeric_limits<double>::min_exponent - 1,
                                    std::numeric_limits<double>::max_exponent - 1);
    return std::ldexp(1.0, -exponent);
}

// The corrected two-pass algorithm over the nearest doubles, compensated.
// Near the largest double the sum is taken again on the values scaled down by
// a power of two, and the deviations are always scaled to about 1 before they
// are squared, so that a mean and an SD that fit in a double come out.
template <class ForEachDouble> GroupSummary CompensatedSummary(ForEachDouble forEachDouble)
{
    CompensatedSum sum;
    double largest = 0;
    std::int64_t count = 0;
    forEachDouble([&](double x) {
        sum.Add(x);
        largest = std::max(largest, std::abs(x));
        ++count;
    });
    const auto n = static_cast<double>(count);
    double scale = 1;
    if (!std::isfinite(sum.Value()) && std::isfinite(largest)) {
        scale = SumScale(largest, n);
        sum = {};
        forEachDouble([&](double x) { sum.Add(x * scale); });
    }
    const double scaledMean = sum.Value() / n;
    if (count < 2)
        return {n, scaledMean / scale, NAN, NAN};
    const double unit = SquareScale(largest * scale);
    const double meanInUnits = scaledMean * unit;
    CompensatedSum squares;
    CompensatedSum deviations;
    forEachDouble([&](double x) {
        const double deviation = x * scale * unit - meanInUnits;
        squares.Add(deviation * deviation);
        deviations.Add(deviation);
    });
    const double variance = (squares.Value() - deviations.Value() * deviations.Value() / n) / (n - 1);
    return SummaryFromSD(n, scaledMean / scale, std::sqrt(std::max(variance, 0.0)) / unit / scale);
}

// The lowest exponent of the values that `forEach` gives, if every one's
// digits fit.
template <class ForEachValue> std::optional<std::int32_t> CommonScale(ForEachValue forEachValue)
{
    std::int32_t scale = std::numeric_limits<std::int32_t>::max();
    bool fit = true;
    forEachValue([&](const TypedValue& value) {
        fit = fit && value.digitsFit;
        if (value.digits != 0)
            scale = std::min(scale, value.exponent);
    });
    if (!fit)
        return std::nullopt;
    return scale == std::numeric_limits<std::int32_t>::max() ? 0 : scale;
}

template <class ForEachValue> DataSummary SummariseValues(ForEachValue forEachValue, std::int64_t missing)
{
    if (const std::optional<std::int32_t> scale = CommonScale(forEachValue)) {
        const auto forEachScaled = [&](auto use) {
            forEachValue([&](const TypedValue& v) { use(Scaled(v, *scale)); });
        };
        if (const auto exact = ExactSummary(forEachScaled, *scale))
            return {*exact, Summation::Exact, missing};
    }
    const auto forEachDouble = [&](auto use) { forEachValue([&](const TypedValue& v) { use(v.nearest); }); };
    return {CompensatedSummary(forEachDouble), Summation::Compensated, missing};
}

}  // namespace

GroupSummary SummaryFromSD(double n, double mean, double SD)
{
    return {n, mean, SD, SD / std::sqrt(n)};
}

DataSummary SummariseColumn(const DataColumn& column)
{
    std::int64_t missing = 0;
    for (const DataCell& cell : column.cells)
        missing += cell ? 0 : 1;
    const auto forEachValue = [&](auto use) {
        for (const DataCell& cell : column.cells)
            if (cell)
                use(*cell);
    };
    return SummariseValues(forEachValue, missing);
}

DataSummary SummariseDifferences(const DataColumn& first, const DataColumn& second)
{
    const std::size_t rows = std::max(first.cells.size(), second.cells.size());
    const std::size_t common = std::min(first.cells.size(), second.cells.size());
    std::int64_t leftOut = static_cast<std::int64_t>(rows - common);
    for (std::size_t i = 0; i < common; ++i)
        leftOut += first.cells[i] && second.cells[i] ? 0 : 1;
    // Both columns at one power of ten, so that each difference is exact.
    const auto forEachPairValue = [&](auto use) {
        for (std::size_t i = 0; i < common; ++i)
            if (first.cells[i] && second.cells[i]) {
                use(*first.cells[i]);
                use(*second.cells[i]);
            }
    };
    if (const std::optional<std::int32_t> scale = CommonScale(forEachPairValue)) {
        const auto forEachScaled = [&](auto use) {
            for (std::size_t i = 0; i < common; ++i)
                if (first.cells[i] && second.cells[i]) {
                    const auto x = Scaled(*first.cells[i], *scale);
                    const auto y = Scaled(*second.cells[i], *scale);
                    use(x && y ? std::optional<Int128>(*x - *y) : std::nullopt);
                }
        };
        if (const auto exact = ExactSummary(forEachScaled, *scale))
            return {*exact, Summation::Exact, leftOut};
    }
    const auto forEachDouble = [&](auto use) {
        for (std::size_t i = 0; i < common; ++i)
            if (first.cells[i] && second.cells[i])
                use(first.cells[i]->nearest - second.cells[i]->nearest);
    };
    return {CompensatedSummary(forEachDouble), Summation::Compensated, leftOut};
}
