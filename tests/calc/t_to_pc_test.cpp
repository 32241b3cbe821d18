#include "calc/t_to_pc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TToPcRow {
    int DF;
    double t;
    double shown;  // what "%4.1f" makes of the result
};

// The T-to-Pc panel's documented cases (DF field, T field, the Pc shown).
// The window lowers a DF above 300 before it asks; its own tests cover that.
constexpr TToPcRow kRows[] = {
    {10, 1.81, 95.0},                                              // start-up example: Pc = 0.94980
    {10, -1.81, 5.0},                                              // negative T: the lower tail alone
    {10, 0, 50.0},       {10, -0.0, 50.0},                         // minus zero counts as not negative
    {10, 2.228, 97.5},                                             // the familiar two-sided 5 % value
    {1, 1, 75.0},                                                  // DF 1: A = 2 theta / pi = 0.5
    {1, 12.706, 97.5},   {2, 2, 90.8},                             // DF 2: A = t / sqrt(2 + t^2)
    {3, 1, 80.4},        {300, 1.96, 97.5}, {10, 1000000, 100.0},  // A is 1 to the last bit
    {10, -1000000, 0.0},
};

class TToPcCommand : public testing::TestWithParam<TToPcRow> {};

TEST_P(TToPcCommand, GivesThePercentAndTheSideOfT)
{
    const TToPcRow& row = GetParam();
    const TToPcResult result = TToPc(row.DF, row.t);
    EXPECT_NEAR(static_cast<double>(result.pcPercent), row.shown, 0.05);
    EXPECT_EQ(result.absT, std::abs(row.t));
    EXPECT_EQ(result.negativeT, std::signbit(row.t) && row.t != 0);
}

INSTANTIATE_TEST_SUITE_P(DocumentedCases, TToPcCommand, testing::ValuesIn(kRows));

// P(X < T) + P(X < -T) = 1: the two formulas meet exactly where the tails are symmetric.
TEST(TToPcCommand, OppositeTValuesAddUpToAHundred)
{
    for (const double t : {0.001, 0.5, 1.81, 3.0, 40.0}) {
        const long double upper = TToPc(7, t).pcPercent;
        const long double lower = TToPc(7, -t).pcPercent;
        EXPECT_NEAR(static_cast<double>(upper + lower), 100.0, 1e-12) << "t = " << t;
    }
}

}  // namespace
