// A root search gives the root to the bits asked for, or NaN when its steps
// run out first: never the middle of a bracket that is still wide.

#include "stats/root_in_bracket.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Cubic(double x)
{
    return x * x * x - 2;
}

TEST(RootInBracket, FindsTheRootWithinItsSteps)
{
    EXPECT_NEAR(RootInBracket(Cubic, 0, 10, Cubic(0), Cubic(10), 52, 100), std::cbrt(2.0), 1e-15);
}

TEST(RootInBracket, GivesNaNWhenItsStepsRunOut)
{
    EXPECT_TRUE(std::isnan(RootInBracket(Cubic, 0, 10, Cubic(0), Cubic(10), 52, 2)));
}

TEST(RootInBracket, GivesNaNForABracketThatHoldsNoRoot)
{
    EXPECT_TRUE(std::isnan(RootInBracket(Cubic, 2, 10, Cubic(2), Cubic(10), 52, 100)));
}

TEST(RootInBracket, TakesAnEndWhereTheFunctionIsZero)
{
    EXPECT_EQ(RootInBracket(Cubic, std::cbrt(2.0), 10, 0, Cubic(10), 52, 100), std::cbrt(2.0));
}

}  // namespace
