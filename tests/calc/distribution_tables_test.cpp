/*
 * Checks the tables that MakeProbs builds for a DF from several sides: stated values at chosen
 * elements, closed forms and a density worked out apart from the tables, and a rebuild with the
 * literal series that must come out equal. The tests build their own tables and share no state, so
 * their order is free. The grid has a step of 0.008 around kCentreElement, and the halves on
 * either side of it follow different rules, which is why many of the checks treat them separately.
 */
#include "calc/distribution_tables.h"
#include "testsupport/literal_reference.h"
#include "testsupport/student_t_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Values stated for the tables, each to the digits given (tolerance half a unit of the last digit).
struct TableValue {
    using Table = const GridTable DistributionTables::*;
    int DF;
    // A pointer to member, so that one row type and one test body serve all three tables.
    Table table;
    // Counted from 1, with 500 at the centre: element 1 lies at 0.008 * (1 - 500) = -3.992.
    int element;
    double expected;
    double tolerance;
    const char* what;
};

class StatedTableValue : public testing::TestWithParam<TableValue> {};

TEST_P(StatedTableValue, MatchesToTheDigitsGiven)
{
    const TableValue& row = GetParam();
    const DistributionTables tables = MakeProbs(row.DF);
    // The parentheses are needed because [] binds tighter than .*, while row.table is read first
    // in any case.
    EXPECT_NEAR((tables.*row.table)[row.element], row.expected, row.tolerance) << row.what;
}

constexpr auto X = &DistributionTables::XTable;
constexpr auto P = &DistributionTables::ProbTable;
constexpr auto D = &DistributionTables::DensTable;

INSTANTIATE_TEST_SUITE_P(
    DF10, StatedTableValue,
    testing::Values(TableValue{10, X, 1, -3.992, 1e-15, "left end of the grid"},
                    TableValue{10, X, 999, 3.992, 1e-15, "right end of the grid"},
                    TableValue{10, P, 1, 0.0012755, 5e-8, "P(X < -3.992)"},
                    TableValue{10, P, 250, 0.036694, 5e-7, "P(X < -2)"},
                    TableValue{10, P, 500, 0.501556, 5e-7, "P(X < 0.004), not 0.5: half a step right"},
                    TableValue{10, P, 750, 0.963550, 5e-7, "P(X < 2.004); P(X < 2) would be 0.963306"},
                    TableValue{10, P, 999, 0.998733, 5e-7, "P(X < 3.996)"},
                    TableValue{10, D, 1, 0.29226, 5e-6, "copied from element 2"},
                    TableValue{10, D, 2, 0.29226, 5e-6, "first difference"},
                    TableValue{10, D, 499, 54.8598, 5e-5, "last difference of the left half"},
                    TableValue{10, D, 500, 54.8598, 5e-5, "copied from element 499, not taken across the joint"},
                    TableValue{10, D, 501, 54.8622, 5e-5, "first difference of the right half"}));

// Element 250 lies at x = -2. At DF 2 the two-sided value is 2 / sqrt(6) = 0.816497, and the lower
// tail (1 - 0.816497) / 2 = 0.091752.
INSTANTIATE_TEST_SUITE_P(SmallDF, StatedTableValue,
                         testing::Values(TableValue{1, P, 250, 0.147584, 5e-7, "0.5 - arctan(2) / pi"},
                                         TableValue{1, P, 500, 0.501273, 5e-7, "0.5 + arctan(0.004) / pi"},
                                         TableValue{2, P, 250, 0.091752, 5e-7, "W = sin(arctan(t / sqrt 2))"}));

// DF 1 and 2 have closed forms: every element is checked, so an element read
// from the wrong place in W shows wherever it is.
struct ClosedForm {
    int DF;
    // The probability of -t < X < t for t of zero or more; the test derives the one-sided values
    // from it by symmetry.
    double (*twoSided)(double t);
};

class ClosedFormTables : public testing::TestWithParam<ClosedForm> {};

TEST_P(ClosedFormTables, EveryProbabilityMatches)
{
    const auto [DF, A] = GetParam();
    const DistributionTables tables = MakeProbs(DF);
    // Element i lies at x = 0.008 (i - kCentreElement).
    for (int i = 1; i < kCentreElement; ++i) {
        // The left half holds the lower tail at the element itself: element 250 gives t = 0.008 *
        // 250 = 2.
        EXPECT_NEAR(tables.ProbTable[i], (1 - A(0.008 * (kCentreElement - i))) / 2, 1e-15) << "element " << i;
    }
    // The centre already belongs to the right half, where the argument is half a step further on:
    // t = 0.004 at element 500 and 3.992 + 0.004 = 3.996 at element 999.
    for (int i = kCentreElement; i <= kGridElements; ++i) {
        EXPECT_NEAR(tables.ProbTable[i], A(0.008 * (i - kCentreElement) + 0.004) / 2 + 0.5, 1e-15) << "element " << i;
    }
}

double CauchyTwoSided(double t)
{
    return 2 * std::atan(t) / std::numbers::pi;
}

double DF2TwoSided(double t)
{
    return t / std::sqrt(2 + t * t);
}

INSTANTIATE_TEST_SUITE_P(Tables, ClosedFormTables,
                         testing::Values(ClosedForm{1, CauchyTwoSided}, ClosedForm{2, DF2TwoSided}));

// DensTable / 141 is the density over the step that ends at the element; in the
// right half the probabilities lie half a step right, and so does the step.
TEST(DensTable, Is141TimesTheDensityOverItsStep)
{
    for (const int DF : {1, 3, 10, 300}) {
        const DistributionTables tables = MakeProbs(DF);
        // Elements 1 and 500 are left out because they hold copies of a neighbour, not a
        // difference over their own step.
        for (const int i : {2, 100, 250, 400, 499, 501, 600, 750, 900, 999}) {
            // The step of element 250 runs from -2.008 to -2, so its middle is -2.004. That of
            // element 750 runs from 1.996 to 2.004, so its middle is 2, the element's own x.
            const double stepMiddle = tables.XTable[i] - 0.004 + (i > kCentreElement ? 0.004 : 0.0);
            EXPECT_NEAR(tables.DensTable[i] / kDensityScale, StudentTDensity(stepMiddle, DF), 3e-6)
                << "DF " << DF << ", element " << i;
        }
    }
}

TEST(ProbTable, HalvesAreNotMirrorImages)
{
    const DistributionTables tables = MakeProbs(10);
    // The sum exceeds 1 by P(2 < X < 2.004), since element 250 stands for -2 and element 750 for
    // 2.004: 0.036694 + 0.963550 = 1.000244.
    EXPECT_NEAR(tables.ProbTable[250] + tables.ProbTable[750], 1.000244, 5e-7);
}

TEST(XTable, IsFormedInExtendedPrecision)
{
    const DistributionTables tables = MakeProbs(10);
    // The expected value is -2^-62, the spacing of numbers with a 64-bit mantissa just below 4. In
    // plain double that spacing is 4.4e-16, so the difference would be zero or far larger than
    // this.
    EXPECT_NEAR(tables.XTable[kCentreElement], -2.2e-19, 0.05e-19) << "8 * 500 * 0.001 - 4 in long double";
    EXPECT_NEAR(tables.XTable[250], -2.0, 1e-15);
}

TEST(MakeProbs, NeverWritesTheLastElement)
{
    for (const int DF : {1, 10, 300}) {
        const DistributionTables tables = MakeProbs(DF);
        EXPECT_EQ(tables.XTable[kTableElements], 0.0) << "DF " << DF;
        EXPECT_EQ(tables.ProbTable[kTableElements], 0.0) << "DF " << DF;
        EXPECT_EQ(tables.DensTable[kTableElements], 0.0) << "DF " << DF;
    }
}

// The program's series shares Cos and Ln(Cos) within an evaluation; the tables
// must not notice.
TEST(MakeProbs, LiteralSeriesGivesTheSameTablesBitForBit)
{
    for (const int DF : {1, 2, 3, 10, 77, 300}) {
        const DistributionTables fast = MakeProbs(DF);
        // The second argument replaces the series that MakeProbs evaluates. The comparisons below
        // have no tolerance, so a difference in the last bit of one element fails.
        const DistributionTables literal = MakeProbs(DF, LiteralTwoSidedProbability);
        EXPECT_EQ(fast.ProbTable, literal.ProbTable) << "DF " << DF;
        EXPECT_EQ(fast.DensTable, literal.DensTable) << "DF " << DF;
    }
}

}  // namespace
