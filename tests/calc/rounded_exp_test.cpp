#include "calc/rounded_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

double Reference(double x)
{
    return static_cast<double>(std::exp(static_cast<long double>(x)));
}

// Bit-identical, not close: the series must not change a bit through it.
void ExpectSameBits(double x)
{
    const double expected = Reference(x);
    const double actual = RoundedExp(x);
    ASSERT_TRUE(actual == expected || (std::isnan(actual) && std::isnan(expected)))
        << std::hexfloat << "x = " << x << ": " << actual << " instead of " << expected;
}

// Exact values, both ends of the fast range and what lies beyond it: subnormal and
// zero results, overflow, infinities and NaN.
TEST(RoundedExp, EdgesOfTheRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {0.0,
                           -0.0,
                           1e-300,
                           -1e-300,
                           5e-324,
                           1.0,
                           -1.0,
                           -708.0,
                           std::nextafter(-708.0, 0.0),
                           -708.5,
                           -745.1,
                           -745.2,
                           -1000.0,
                           708.9,
                           709.0,
                           709.8,
                           710.0,
                           -inf,
                           inf,
                           std::numeric_limits<double>::quiet_NaN()}) {
        ExpectSameBits(x);
    }
}

// The arguments the series takes, k ln(cos theta) rounded to double, and millions of
// others over the whole range, many of them close to a halfway case by chance.
TEST(RoundedExp, SameBitsAsTheExtendedExponential)
{
    for (const long double theta : {1e-4L, 0.01L, 0.113L, 0.5L, 1.0L, 1.5L, 1.5707963L}) {
        const long double lnCos = std::log(std::cos(theta));
        for (int k = 1; k <= 4000; ++k)
            ExpectSameBits(static_cast<double>(k * lnCos));
    }
    std::mt19937_64 generator(20240611);
    std::uniform_real_distribution<double> wide(-750, 712);
    std::uniform_real_distribution<double> narrow(-2, 0.5);
    for (int n = 0; n < 2'000'000; ++n) {
        ExpectSameBits(wide(generator));
        ExpectSameBits(narrow(generator));
    }
}

}  // namespace
