#include "calc/rounded_exp.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// The rounding test below reads the 64-bit significand of the x86 extended type.
static_assert(std::numeric_limits<long double>::digits == 64);

namespace {

constexpr int kTableSteps = 64;

// ln 2 / 64 split so that k * kLn2StepHigh is exact for every k used (45 + 17 bits).
constexpr long double kLn2StepHigh = 0x1.62e42fefa38p-7L;
constexpr long double kLn2StepLow = 0xf79abc9e3b39803fp-114L;

// 2^(j/64) for j = 0..63, to within an ulp of the extended type.
const std::array<long double, kTableSteps>& PowersOfTwo()
{
    static const std::array<long double, kTableSteps> table = [] {
        std::array<long double, kTableSteps> powers{};
        for (int j = 0; j < kTableSteps; ++j)
            powers[j] = std::exp2(static_cast<long double>(j) / kTableSteps);
        return powers;
    }();
    return table;
}

// e^x in extended precision to within a few ulps, for -708 < x < 709:
// x = (64m + j) ln2/64 + r with |r| <= ln2/128, e^x = 2^m 2^(j/64) e^r, and e^r
// by its Taylor polynomial to r^7 (the rest is below 2^-75).
long double ApproximateExp(double x)
{
    const int k = static_cast<int>(std::nearbyint(x * (kTableSteps / 0.69314718055994530942)));
    const long double r = (x - k * kLn2StepHigh) - k * kLn2StepLow;
    const long double r2 = r * r;
    const long double expR =
        (1 + r) + r2 * ((0.5L + r / 6) + r2 * ((1.0L / 24 + r / 120) + r2 * (1.0L / 720 + r / 5040)));
    const int j = k & (kTableSteps - 1);
    const int m = (k - j) / kTableSteps;
    const std::uint64_t scaleBits = static_cast<std::uint64_t>(m + 1023) << 52;
    double scale = 0;  // 2^m, built from its bits
    std::memcpy(&scale, &scaleBits, sizeof scale);
    return PowersOfTwo()[j] * expR * scale;
}

// Rounding to double looks at the 11 significand bits that it drops; the value
// lies halfway between two doubles when they read 0x400. An approximation within
// a few ulps rounds like std::exp's result (itself within an ulp or two) unless
// one of them is within 64 ulps of that halfway point.
bool NearHalfway(long double value)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &value, sizeof significand);
    const int dropped = static_cast<int>(significand & 0x7FF);
    return std::abs(dropped - 0x400) <= 64;
}

}  // namespace

double RoundedExp(double x)
{
    // Beyond the normal double range (and for NaN) the approximation does not apply.
    if (x > -708 && x < 709) {
        const long double approximation = ApproximateExp(x);
        if (!NearHalfway(approximation))
            return static_cast<double>(approximation);
    }
    return static_cast<double>(std::exp(static_cast<long double>(x)));
}
