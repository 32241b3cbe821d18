// The default Bayes factor: published values, the two forms of the one-sided
// factor against each other, the sides against the two-sided factor, the
// extremes and the inputs that give none.

#include "stats/bayes_factor.h"

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

const double kMedium = std::sqrt(0.5);

struct PublishedRow {
    const char* source;
    double t;
    double N;
    double DF;
    double r;
    Alternative side;
    bool reciprocal;  // BF01 or BF0+ published
    double value;
    double halfLastDigit;  // the value is given to this
};

std::ostream& operator<<(std::ostream& out, const PublishedRow& row)
{
    return out << row.source;
}

class PublishedBayesFactor : public testing::TestWithParam<PublishedRow> {};

TEST_P(PublishedBayesFactor, AgreesToTheDigitsShown)
{
    const PublishedRow& row = GetParam();
    const BayesFactor factor = JzsBayesFactor(row.t, row.N, row.DF, row.r, row.side);
    ASSERT_EQ(factor.status, BayesFactorStatus::Value);
    EXPECT_NEAR(row.reciprocal ? 1 / factor.value : factor.value, row.value, row.halfLastDigit);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PublishedBayesFactor,
    testing::Values(
        // The sleep data (Cushny and Peebles) as pairs, n = 10.
        PublishedRow{"sleep pairs BF10", -4.0621277, 10, 9, kMedium, Alternative::TwoSided, false, 17.25888, 5e-6},
        PublishedRow{"sleep pairs delta < 0", -4.0621277, 10, 9, kMedium, Alternative::Less, false, 34.41694, 5e-6},
        PublishedRow{"sleep pairs delta > 0", -4.0621277, 10, 9, kMedium, Alternative::Greater, false, 0.1008246, 5e-8},
        // As two groups of 10: N = 10·10/20, DF = 18.
        PublishedRow{"sleep two groups BF10", -1.8608135, 5, 18, kMedium, Alternative::TwoSided, false, 1.265925, 5e-7},
        // Group 2 alone.
        PublishedRow{"sleep group 2 BF10", 3.6799159, 10, 9, kMedium, Alternative::TwoSided, false, 10.71554, 5e-6},
        // Rouder, Speckman, Sun, Morey and Iverson (2009): t = 2.03, N = 80, r = 1.
        PublishedRow{"Rouder BF01", 2.03, 80, 79, 1, Alternative::TwoSided, true, 1.557447, 5e-7},
        PublishedRow{"Rouder BF0+", 2.03, 80, 79, 1, Alternative::Greater, true, 0.79745, 5e-6}));

// The delta form: the noncentral t's density at t with noncentrality
// delta·sqrt(N), times the Cauchy density doubled on the chosen half line,
// over the central t's density, by Boost's own distributions. Over the half
// Cauchy's quantile, delta = r·tan(pi·p/2) for p in (0, 1), the prior's
// density is 1; beyond a noncentrality of 100 the density at these t is
// below 1e-40 of its peak, and Boost's noncentral t stops there.
double DeltaFormFactor(double t, double N, double DF, double r, Alternative side)
{
    const double null = boost::math::pdf(boost::math::students_t_distribution<double>(DF), t);
    const double sign = side == Alternative::Greater ? 1 : -1;
    const auto integrand = [&](double p) {
        const double noncentrality = sign * std::sqrt(N) * r * std::tan(boost::math::constants::half_pi<double>() * p);
        if (std::abs(noncentrality) > 100)
            return 0.0;
        return boost::math::pdf(boost::math::non_central_t_distribution<double>(DF, noncentrality), t);
    };
    boost::math::quadrature::tanh_sinh<double> rule;
    return rule.integrate(integrand, 0.0, 1.0, 1e-12) / null;
}

struct FormsRow {
    double t;
    double N;
    double DF;
    double r;
};

class OneSidedForms : public testing::TestWithParam<FormsRow> {};

TEST_P(OneSidedForms, DeltaFormAgreesWithTheGForm)
{
    const FormsRow& row = GetParam();
    for (const Alternative side : {Alternative::Greater, Alternative::Less}) {
        const double expected = DeltaFormFactor(row.t, row.N, row.DF, row.r, side);
        const BayesFactor factor = JzsBayesFactor(row.t, row.N, row.DF, row.r, side);
        ASSERT_EQ(factor.status, BayesFactorStatus::Value);
        EXPECT_NEAR(factor.value, expected, 1e-8 * expected)
            << (side == Alternative::Greater ? "delta > 0" : "delta < 0");
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OneSidedForms,
                         testing::Values(FormsRow{-4.0621277, 10, 9, kMedium}, FormsRow{2.03, 80, 79, 1},
                                         FormsRow{0.3, 3, 2, 0.2}, FormsRow{1.5, 2.5, 8, std::sqrt(2.0)},
                                         FormsRow{-2.5, 40, 39, 1}, FormsRow{6, 12, 22, kMedium}));

// The two halves of the prior, each of mass 1/2, average to the whole:
// BF+0 + BF-0 = 2·BF10, at every n and t, and r.
TEST(BayesFactorSides, AverageToTheTwoSidedFactor)
{
    for (const double n : {2.0, 30.0, 1e4, 1e7}) {
        for (const double t : {-30.0, -1.0, 0.0, 0.5, 3.0, 8.0}) {
            for (const double r : {0.2, kMedium, std::sqrt(2.0)}) {
                const BayesFactor both = JzsBayesFactor(t, n, n - 1, r, Alternative::TwoSided);
                const BayesFactor greater = JzsBayesFactor(t, n, n - 1, r, Alternative::Greater);
                const BayesFactor less = JzsBayesFactor(t, n, n - 1, r, Alternative::Less);
                ASSERT_EQ(both.status, BayesFactorStatus::Value) << n << ' ' << t << ' ' << r;
                ASSERT_EQ(greater.status, BayesFactorStatus::Value) << n << ' ' << t << ' ' << r;
                ASSERT_EQ(less.status, BayesFactorStatus::Value) << n << ' ' << t << ' ' << r;
                EXPECT_NEAR(greater.value + less.value, 2 * both.value, 1e-9 * both.value) << n << ' ' << t << ' ' << r;
            }
        }
    }
}

// At t = 0 the two sides are mirror images, and the factor favours the null.
TEST(BayesFactorSides, MirrorAtZero)
{
    for (const double n : {2.0, 50.0, 1e6}) {
        const BayesFactor greater = JzsBayesFactor(0, n, n - 1, 1, Alternative::Greater);
        const BayesFactor less = JzsBayesFactor(0, n, n - 1, 1, Alternative::Less);
        EXPECT_NEAR(greater.value, less.value, 1e-12 * less.value) << n;
        EXPECT_LT(greater.value, 1) << n;
    }
}

// Every valid input gives a finite logarithm, and a value wherever a double
// holds the factor: never NaN, 0 or infinity.
TEST(BayesFactorExtremes, FiniteEverywhere)
{
    for (const double n : {2.0, 3.0, 1e3, 1e7}) {
        for (const double t : {-1e4, -300.0, -1e-8, 0.0, 40.0, 1e4}) {
            for (const double r : {1e-3, 0.2, std::sqrt(2.0), 50.0}) {
                for (const Alternative side : {Alternative::TwoSided, Alternative::Greater, Alternative::Less}) {
                    const BayesFactor factor = JzsBayesFactor(t, n, n - 1, r, side);
                    ASSERT_TRUE(std::isfinite(factor.logValue)) << n << ' ' << t << ' ' << r;
                    if (std::abs(factor.logValue) < 700) {
                        EXPECT_EQ(factor.status, BayesFactorStatus::Value) << n << ' ' << t << ' ' << r;
                        EXPECT_TRUE(std::isfinite(factor.value) && factor.value > 0) << n << ' ' << t << ' ' << r;
                    }
                    if (std::abs(factor.logValue) > 710) {
                        EXPECT_EQ(factor.status, BayesFactorStatus::BeyondDouble) << n << ' ' << t << ' ' << r;
                    }
                }
            }
        }
    }
}

// t = 10^4 with n = 10^7: ln BF10 is near DF/2·ln(1 + t²/DF), far beyond a
// double, and the wrong side's factor is small but held.
TEST(BayesFactorExtremes, LargestTAndN)
{
    const BayesFactor both = JzsBayesFactor(1e4, 1e7, 1e7 - 1, 1, Alternative::TwoSided);
    ASSERT_EQ(both.status, BayesFactorStatus::BeyondDouble);
    EXPECT_NEAR(both.logValue, (1e7 - 1) / 2 * std::log1p(1e8 / (1e7 - 1)), 30);
    const BayesFactor less = JzsBayesFactor(1e4, 1e7, 1e7 - 1, 1, Alternative::Less);
    ASSERT_EQ(less.status, BayesFactorStatus::Value);
    EXPECT_GT(less.value, 0);
    EXPECT_LT(less.value, 1e-6);
}

TEST(BayesFactorInputs, NoFactorWithoutValidInputs)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Inputs {
        double t, N, DF, r;
    };
    for (const Inputs& in : {Inputs{nan, 10, 9, 1}, Inputs{inf, 10, 9, 1}, Inputs{1, 0, 9, 1}, Inputs{1, 10, 0, 1},
                             Inputs{1, 10, 9, 0}, Inputs{1, 10, 9, -1}, Inputs{1, 10, 9, nan}, Inputs{1, 10, 9, inf},
                             Inputs{1, -5, 9, 1}, Inputs{1, 10, inf, 1}})
        EXPECT_EQ(JzsBayesFactor(in.t, in.N, in.DF, in.r, Alternative::TwoSided).status, BayesFactorStatus::NoInput)
            << in.t << ' ' << in.N << ' ' << in.DF << ' ' << in.r;
}

}  // namespace
