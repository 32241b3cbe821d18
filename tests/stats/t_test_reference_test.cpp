// The t-tests against R 4.2's t.test and the effect sizes' published values,
// each at the digits shown there.

#include "stats/data_reader.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Reads small samples from text, or takes summary figures as they stand, runs the one-sample,
// paired and two-sample tests on them and compares the results with reference figures. Column and
// Options prepare the input, and the two Expect helpers derive the tolerance from the digits the
// reference shows. Each test asserts that a result exists before reading it, so a refused input
// ends that test there. The tests share constants only and can run in any order.
const char* const kSleep1 = "0.7 -1.6 -0.2 -1.2 -0.1 3.4 3.7 0.8 0.0 2.0";
const char* const kSleep2 = "1.9 0.8 1.1 0.1 -0.1 4.4 5.5 1.6 4.6 3.4";
// Nineteen values with a mean near 17.1, against thirteen with a mean near 24.4 in the next
// constant, so first minus second is negative. The space ending the first literal keeps 15.2 and
// 13.3 apart.
const char* const kManualGears = "21.4 18.7 18.1 14.3 24.4 22.8 19.2 17.8 16.4 17.3 15.2 10.4 10.4 14.7 21.5 15.5 15.2 "
                                 "13.3 19.2";
const char* const kAutomaticGears = "21.0 21.0 22.8 32.4 30.4 33.9 27.3 26.0 30.4 15.8 19.7 15.0 21.4";

// The EXPECT checks record a failure and go on; at(0) then throws if the text gave no column at
// all.
DataColumn Column(const std::string& text)
{
    const DataReading reading = ReadData(text, '.', 1);
    EXPECT_FALSE(reading.error) << text;
    EXPECT_EQ(reading.columns.size(), 1u) << text;
    return reading.columns.at(0);
}

TestOptions Options(Alternative alternative = Alternative::TwoSided)
{
    TestOptions options;
    options.alternative = alternative;
    return options;
}

// A figure shown to `decimals` decimals matches the reference's.
void ExpectShown(double value, double reference, int decimals, const char* what)
{
    // Half a unit of the last shown decimal: 4 decimals allow 0.00005 either way.
    EXPECT_NEAR(value, reference, 0.5 * std::pow(10.0, -decimals)) << what;
}

// A figure shown to `digits` significant digits matches.
void ExpectSignificant(double value, double reference, int digits, const char* what)
{
    // The unit of the last significant digit: 0.07939 has exponent -2, so 4 digits give 10^-5 and
    // a tolerance of 0.000005. The reference must not be 0, which would make the unit 0.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(reference))) - digits + 1);
    EXPECT_NEAR(value, reference, 0.5 * unit) << what;
}

TEST(SleepData, WelchAndStudentAsRGivesThem)
{
    const auto outcome = TwoSampleTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(outcome.result);
    const TTest& welch = outcome.result->welch;
    ExpectShown(welch.t, -1.8608, 4, "Welch t");
    ExpectShown(welch.DF, 17.776, 3, "Welch DF");
    ExpectSignificant(welch.p, 0.07939, 4, "Welch p");
    ExpectShown(welch.CI.lower, -3.3655, 4, "Welch CI lower");
    ExpectShown(welch.CI.upper, 0.2055, 4, "Welch CI upper");
    const TTest& student = outcome.result->student;
    // 10 + 10 - 2, a whole number and so compared exactly. With equal sample sizes Student's t
    // equals Welch's, and only DF, p and the interval differ.
    EXPECT_EQ(student.DF, 18);
    ExpectSignificant(student.p, 0.07919, 4, "Student p");
    ExpectShown(student.CI.lower, -3.3639, 4, "Student CI lower");
    ExpectShown(student.CI.upper, 0.2039, 4, "Student CI upper");
}

TEST(SleepData, PairedAsRGivesIt)
{
    const auto outcome = PairedTest(Column(kSleep1), Column(kSleep2), Options()).outcome;
    ASSERT_TRUE(outcome.result);
    const TTest& test = outcome.result->test;
    ExpectShown(test.t, -4.0621, 4, "paired t");
    EXPECT_EQ(test.DF, 9);
    ExpectSignificant(test.p, 0.002833, 4, "paired p");
    ExpectShown(test.CI.lower, -2.4599, 4, "paired CI lower");
    ExpectShown(test.CI.upper, -0.7001, 4, "paired CI upper");
}

TEST(SleepData, OneSampleAsRGivesIt)
{
    const auto outcome = OneSampleTest(Column(kSleep1), Options()).outcome;
    ASSERT_TRUE(outcome.result);
    ExpectShown(outcome.result->test.t, 1.3257, 4, "one-sample t");
    ExpectSignificant(outcome.result->test.p, 0.2176, 4, "one-sample p");
}

TEST(SleepData, WelchLessGivesAOneSidedBound)
{
    const auto outcome = TwoSampleTest(Column(kSleep1), Column(kSleep2), Options(Alternative::Less)).outcome;
    ASSERT_TRUE(outcome.result);
    const TTest& welch = outcome.result->welch;
    // Half the two-sided 0.07939, because t is negative and so lies on the side that Less asks
    // about.
    ExpectSignificant(welch.p, 0.03970, 4, "Welch less p");
    EXPECT_EQ(welch.CI.lower, -std::numeric_limits<double>::infinity());
    ExpectShown(welch.CI.upper, -0.1066, 4, "Welch less CI upper");
    EXPECT_EQ(welch.p, welch.pLess);
    EXPECT_NEAR(welch.pLess + welch.pGreater, 1, 1e-15);
}

TEST(SummaryFigures, TheHandbookExample)
{
    const auto outcome = TwoSampleTest({249, 20.14458, 6.41470}, {79, 30.48101, 6.10771}, Options());
    ASSERT_TRUE(outcome.result);
    ExpectShown(outcome.result->student.t, -12.6206, 4, "pooled t");
    EXPECT_EQ(outcome.result->student.DF, 326);
    ExpectShown(outcome.result->welch.t, -12.9463, 4, "Welch t");
    ExpectShown(outcome.result->welch.DF, 136.875, 3, "Welch DF");
    // Compared by significant digits, since at any usual number of decimals a p of 0 would pass
    // too.
    ExpectSignificant(outcome.result->welch.p, 1.571e-25, 4, "Welch p");
}

TEST(SummaryFigures, TheLibraryExample)
{
    // Variances 87.5 and 39 given as SDs.
    const auto outcome = TwoSampleTest({13, 15, std::sqrt(87.5)}, {11, 12, std::sqrt(39.0)}, Options());
    ASSERT_TRUE(outcome.result);
    // The pooled variance is (12 * 87.5 + 10 * 39) / 22 = 65.45, the standard error 3.314, and t =
    // (15 - 12) / 3.314 = 0.905.
    EXPECT_NEAR(outcome.result->student.t, 0.9051358093310, 1e-13);
    EXPECT_NEAR(outcome.result->student.p, 0.3751996797581, 1e-13);
}

TEST(CarData, EffectSizesWithTheirIntervals)
{
    const auto outcome = TwoSampleTest(Column(kManualGears), Column(kAutomaticGears), Options()).outcome;
    ASSERT_TRUE(outcome.result);
    const EffectSizes& effect = outcome.result->effect;
    ExpectShown(effect.d.value, -1.478, 3, "d");
    ExpectShown(effect.d.CI.lower, -2.266, 3, "d CI lower");
    ExpectShown(effect.d.CI.upper, -0.671, 3, "d CI upper");
    // g is d times about 0.975, the small-sample correction at DF 30, and its limits shrink by the
    // same factor.
    ExpectShown(effect.g.value, -1.441, 3, "g");
    ExpectShown(effect.g.CI.lower, -2.209, 3, "g CI lower");
    ExpectShown(effect.g.CI.upper, -0.654, 3, "g CI upper");
    ExpectShown(outcome.result->welch.CI.lower, -11.280, 3, "Welch CI lower");
    ExpectShown(outcome.result->welch.CI.upper, -3.210, 3, "Welch CI upper");
}

}  // namespace
