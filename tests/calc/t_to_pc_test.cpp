#include "calc/t_to_pc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TToPcRow {
    int fieldDF;
    double t;
    double shown;  // what "%4.1f" makes of the result
    int usedDF;
};

// The T-to-Pc panel's documented cases (DF field, T field, the Pc shown).
constexpr TToPcRow kRows[] = {
    {10, 1.81, 95.0, 10},                                                      // start-up example: Pc = 0.94980
    {10, -1.81, 5.0, 10},                                                      // negative T: the lower tail alone
    {10, 0, 50.0, 10},        {10, -0.0, 50.0, 10},                            // minus zero counts as not negative
    {10, 2.228, 97.5, 10},                                                     // the familiar two-sided 5 % value
    {1, 1, 75.0, 1},                                                           // DF 1: A = 2 theta / pi = 0.5
    {1, 12.706, 97.5, 1},     {2, 2, 90.8, 2},                                 // DF 2: A = t / sqrt(2 + t^2)
    {3, 1, 80.4, 3},          {300, 1.96, 97.5, 300}, {500, 1.96, 97.5, 300},  // lowered to 300
    {10, 1000000, 100.0, 10},                                                  // A is 1 to the last bit
    {10, -1000000, 0.0, 10},
};

class TToPcCommand : public testing::TestWithParam<TToPcRow> {};

TEST_P(TToPcCommand, ShowsThePercentAndLeavesTheState)
{
    const TToPcRow& row = GetParam();
    CalculatorState state;
    const long double percent = TToPcPercent(state, row.fieldDF, row.t);
    EXPECT_NEAR(static_cast<double>(percent), row.shown, 0.05);
    EXPECT_EQ(state.DF, row.usedDF);
    EXPECT_EQ(state.TValue, std::abs(row.t));
    EXPECT_EQ(state.NegativeT, std::signbit(row.t) && row.t != 0);
}

INSTANTIATE_TEST_SUITE_P(DocumentedCases, TToPcCommand, testing::ValuesIn(kRows));

// P(X < T) + P(X < -T) = 1: the two formulas meet exactly where the tails are symmetric.
TEST(TToPcCommand, OppositeTValuesAddUpToAHundred)
{
    for (const double t : {0.001, 0.5, 1.81, 3.0, 40.0}) {
        CalculatorState state;
        const long double upper = TToPcPercent(state, 7, t);
        const long double lower = TToPcPercent(state, 7, -t);
        EXPECT_NEAR(static_cast<double>(upper + lower), 100.0, 1e-12) << "t = " << t;
    }
}

}  // namespace
