// The power at a given n over a grid of designs, alternatives, effects, n,
// alpha and allocation ratios, against an independent computation to 40
// digits: tests/stats/reference/power_oracle.py (mpmath 1.3, the noncentral
// t's Poisson-mixture series of incomplete beta functions), which printed
// these rows.

#include "stats/power.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Compares SolvePower with a table of known powers, one test a row. A row holds the inputs of one
// plan and the two figures expected back: the size of group 2 and the power. The test copies the
// inputs into PlanSettings, solves for the power at the row's d and n1, then compares group 2
// exactly and the power within a small tolerance. The rows are positional initializers at the end,
// so the order of the fields here is the order of the numbers there. The stream operator makes a
// failing row readable, since the test adds no trace of its own.
struct GridRow {
    // Decides how d and n make the noncentrality. The one-sample rows fit d·sqrt(n1): 0.2·sqrt(60)
    // is 1.549. The two-sample rows fit d·sqrt(n1·n2/(n1 + n2)): 0.2 with 5000 a group gives
    // 0.2·sqrt(2500) = 10, which less the critical 1.96 leaves a power short of 1 by about
    // 4.5e-16, as its two-sided row at alpha 0.05 says.
    StudyDesign design;
    // Group 2's size over group 1's. The one-sample rows carry a 1 here, which still goes into the
    // settings.
    double ratio;
    // The Less rows repeat the Greater ones with the sign of d turned, and expect the same power
    // to the last digit: one-sample, n 3, alpha 0.01 gives 0.016735522799902918564 for d 0.2 with
    // Greater and for d -0.2 with Less. A sign lost on the way would show there, as an effect in
    // the wrong direction has a power below alpha.
    Alternative alternative;
    // Signed, and in units of the SD. The TwoSided and Greater rows have it positive and the Less
    // rows negative, so each one-sided row has its effect on the side the alternative looks at.
    double d;
    // From 3, where a one-sample test has only 2 degrees of freedom and the t is far from normal,
    // up to 5000, where it is nearly normal.
    double n1;
    // At ratio 0.5, an n1 of 3 gives 1.5 and so 2; at ratio 2.5 it gives 7.5 and so 8. The other
    // n1 need no rounding: 10 gives 5 and 25. Only the rows with n1 3 can therefore tell rounding
    // up from cutting off.
    double n2;  // ratio·n1 rounded up; 0 but for two samples
    // The whole alpha, also for a two-sided test, which puts half of it in each tail. That is why
    // a two-sided row expects less power than the one-sided row beside it: one-sample, d 0.2, n 3,
    // alpha 0.05 gives 0.0555 against 0.0817.
    double alpha;
    // Written with more digits than a double keeps; the compiler takes the nearest double. So
    // 0.99999999999999996714 is stored as exactly 1, being nearer to it than to the next double
    // below, about 1.1e-16 away. The rows that say 1.0 fall short of 1 by less than their printed
    // digits show: one-sample, d 0.2, n 5000 has a noncentrality of 14.14, some 12 standard
    // deviations past the critical value.
    double power;
};

// gtest finds this by argument-dependent lookup when it prints a test's parameter, so it has to
// stay in the namespace of GridRow. Without it gtest would print the bytes of the struct, from
// which no row could be recognized.
std::ostream& operator<<(std::ostream& out, const GridRow& row)
{
    // The design and the alternative come out as the numbers of their enumerators, to be looked up
    // where the enums are declared. The expected n2 and power are not printed here; a failing
    // comparison shows them itself. The n printed is n1 alone, from which group 2 follows by the
    // ratio.
    return out << "design " << static_cast<int>(row.design) << ", ratio " << row.ratio << ", alternative "
               << static_cast<int>(row.alternative) << ", d " << row.d << ", n " << row.n1 << ", alpha " << row.alpha;
}

// Carries the parameter type and nothing else. gtest makes a new object for each row, so no row
// can depend on what an earlier one did, and they may run in any order or singly.
class PowerOracle : public testing::TestWithParam<GridRow> {};

// A wrong figure in one row fails that row alone, and the pattern of failing rows tells where to
// look: one alternative only, one ratio only, or only the small n.
TEST_P(PowerOracle, PowerAtN)
{
    const GridRow& row = GetParam();
    // Starts from the defaults and overwrites the four settings that the grid varies. Any further
    // setting keeps its default, so a change to such a default could move the powers without a row
    // being touched.
    PlanSettings settings;
    settings.design = row.design;
    settings.alternative = row.alternative;
    settings.alpha = row.alpha;
    // Set for the one-sample rows too, where it must have no effect: they expect a group 2 of 0
    // although the ratio is 1.
    settings.allocationRatio = row.ratio;
    // Group 2's size is not passed in: SolvePower works it out from n1 and the ratio, and the plan
    // gives it back. The effect comes before n, and both are doubles, so swapping them would
    // compile and solve another plan.
    const PlanOutcome outcome = SolvePower(settings, row.d, row.n1);
    // ASSERT and not EXPECT, because the lines below read through the plan: with EXPECT the test
    // would go on and dereference an empty one. It ends this row's test only; the other rows still
    // run.
    ASSERT_TRUE(outcome.plan);
    // Compared exactly, as whole numbers of this size have no rounding error in a double. A wrong
    // n2 most often makes the power wrong as well, and since this is an EXPECT both failures are
    // reported, with the cause first.
    EXPECT_EQ(outcome.plan->n2, row.n2);
    // The tolerance is a fixed 1e-12 plus a part that grows with the power: about 1.1e-12 for a
    // power of 0.0107, and 1.1e-11 for a power of 1. A row such as 0.99999999999999155294 is met
    // by a plain 1 too, being only 8.4e-15 below it, while 0.99999998847061266266 is not, at
    // 1.2e-8 below. So the rows nearest to 1 show that the power arrives there, not how its last
    // digits run. A NaN fails, since no comparison with it holds.
    EXPECT_NEAR(outcome.plan->power, row.power, 1e-12 + 1e-11 * row.power);
}

// The rows vary alpha fastest, then n1, then d, the alternative, and last the design with its
// ratio. That makes 8 rows for one d, 16 for one alternative and 48 for one design and ratio, so
// the number gtest gives a test leads back to its row. Number 70 is 48 + 16 + 6: the second block,
// two samples at ratio 1; its second alternative, Greater; d 0.2; then three n1 of two rows each
// skipped, which leaves n1 5000 at alpha 0.01. The rows are arguments of a function call, so the
// last one takes no comma after it.
INSTANTIATE_TEST_SUITE_P(
    Grid, PowerOracle,
    testing::Values(
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 3, 0, 0.01, 0.011181354590960730309},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 3, 0, 0.05, 0.055541275964785623622},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 10, 0, 0.01, 0.02121207947409412744},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 10, 0, 0.05, 0.087657154028467281495},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 60, 0, 0.01, 0.14237101795018019713},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 60, 0, 0.05, 0.33167864620180644046},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.2, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 3, 0, 0.01, 0.028733448353784866704},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 3, 0, 0.05, 0.13488539923090486422},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 10, 0, 0.01, 0.30969791554341273321},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 10, 0, 0.05, 0.61623276347440551653},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 60, 0, 0.01, 0.99971185855036969824},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 60, 0, 0.05, 0.99998213536621887324},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::TwoSided, 0.8, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 3, 0, 0.01, 0.016735522799902918564},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 3, 0, 0.05, 0.08167942500955361629},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 10, 0, 0.01, 0.037402399889329082883},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 10, 0, 0.05, 0.14481806784552676365},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 60, 0, 0.01, 0.20825211794966385981},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 60, 0, 0.05, 0.45483647142156571974},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.2, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 3, 0, 0.01, 0.055937207594198001229},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 3, 0, 0.05, 0.24676278514547438889},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 10, 0, 0.01, 0.43147600848148178132},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 10, 0, 0.05, 0.75442475924934816377},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 60, 0, 0.01, 0.99990227852958805616},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 60, 0, 0.05, 0.99999625442265412971},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Greater, 0.8, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 3, 0, 0.01, 0.016735522799902918564},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 3, 0, 0.05, 0.08167942500955361629},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 10, 0, 0.01, 0.037402399889329082883},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 10, 0, 0.05, 0.14481806784552676365},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 60, 0, 0.01, 0.20825211794966385981},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 60, 0, 0.05, 0.45483647142156571974},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.2, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 3, 0, 0.01, 0.055937207594198001229},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 3, 0, 0.05, 0.24676278514547438889},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 10, 0, 0.01, 0.43147600848148178132},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 10, 0, 0.05, 0.75442475924934816377},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 60, 0, 0.01, 0.99990227852958805616},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 60, 0, 0.05, 0.99999625442265412971},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 5000, 0, 0.01, 1.0},
        GridRow{StudyDesign::OneSample, 1, Alternative::Less, -0.8, 5000, 0, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 3, 3, 0.01, 0.011046349100826188539},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 3, 3, 0.05, 0.054267526351127809565},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 10, 10, 0.01, 0.01651230026847265412},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 10, 10, 0.05, 0.070821345189310713696},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 60, 60, 0.01, 0.067494590215113402968},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 60, 60, 0.05, 0.19237464571627476532},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 5000, 5000, 0.01, 0.99999999999994253983},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.2, 5000, 5000, 0.05, 0.9999999999999995474},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 3, 3, 0.01, 0.028152744742286231824},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 3, 3, 0.05, 0.11932928311866453213},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 10, 10, 0.01, 0.17167003814487386523},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 10, 10, 0.05, 0.39506921211364068225},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 60, 60, 0.01, 0.95941915095481796025},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 60, 60, 0.05, 0.99148113969981893101},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 5000, 5000, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::TwoSided, 0.8, 5000, 5000, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 3, 3, 0.01, 0.015886128295660670949},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 3, 3, 0.05, 0.075243606228208891102},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 10, 10, 0.01, 0.027977532161633451395},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 10, 10, 0.05, 0.11232734686006836268},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 60, 60, 0.01, 0.10685766474798077632},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 60, 60, 0.05, 0.28921250649002192625},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 5000, 5000, 0.01, 0.99999999999999155294},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.2, 5000, 5000, 0.05, 0.99999999999999996714},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 3, 3, 0.01, 0.052163839964602203916},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 3, 3, 0.05, 0.20501562760092273129},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 10, 10, 0.01, 0.25142476007382475739},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 10, 10, 0.05, 0.53038746852384867435},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 60, 60, 0.01, 0.97751063208764200136},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 60, 60, 0.05, 0.99665226225582529829},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 5000, 5000, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Greater, 0.8, 5000, 5000, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 3, 3, 0.01, 0.015886128295660670949},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 3, 3, 0.05, 0.075243606228208891102},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 10, 10, 0.01, 0.027977532161633451395},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 10, 10, 0.05, 0.11232734686006836268},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 60, 60, 0.01, 0.10685766474798077632},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 60, 60, 0.05, 0.28921250649002192625},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 5000, 5000, 0.01, 0.99999999999999155294},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.2, 5000, 5000, 0.05, 0.99999999999999996714},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 3, 3, 0.01, 0.052163839964602203916},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 3, 3, 0.05, 0.20501562760092273129},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 10, 10, 0.01, 0.25142476007382475739},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 10, 10, 0.05, 0.53038746852384867435},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 60, 60, 0.01, 0.97751063208764200136},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 60, 60, 0.05, 0.99665226225582529829},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 5000, 5000, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 1, Alternative::Less, -0.8, 5000, 5000, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 3, 2, 0.01, 0.010675034568925821956},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 3, 2, 0.05, 0.052933015893013855607},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 10, 5, 0.01, 0.013979777764075902689},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 10, 5, 0.05, 0.063264386496093946153},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 60, 30, 0.01, 0.045019420791516047003},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 60, 30, 0.05, 0.14334978025901105626},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 5000, 2500, 0.01, 0.99999998847061266266},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.2, 5000, 2500, 0.05, 0.99999999972469361076},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 3, 2, 0.01, 0.02121271196003186693},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 3, 2, 0.05, 0.0970568028281597295},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 10, 5, 0.01, 0.098072622253115992344},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 10, 5, 0.05, 0.27265861006335453417},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 60, 30, 0.01, 0.82489045392076919816},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 60, 30, 0.05, 0.94276699113961744012},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 5000, 2500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::TwoSided, 0.8, 5000, 2500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 3, 2, 0.01, 0.01465551859520872141},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 3, 2, 0.05, 0.070899036718022189901},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 10, 5, 0.01, 0.022914663379900484948},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 10, 5, 0.05, 0.097084686399590349907},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 60, 30, 0.01, 0.074146415227337253722},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 60, 30, 0.05, 0.22443645265676930249},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 5000, 2500, 0.01, 0.99999999734484266107},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.2, 5000, 2500, 0.05, 0.99999999996469963069},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 3, 2, 0.01, 0.039648507511407832056},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 3, 2, 0.05, 0.17071609573563584688},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 10, 5, 0.01, 0.15550191232239481572},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 10, 5, 0.05, 0.39723501903025147084},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 60, 30, 0.01, 0.88416237991305759401},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 60, 30, 0.05, 0.97161973704555780054},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 5000, 2500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Greater, 0.8, 5000, 2500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 3, 2, 0.01, 0.01465551859520872141},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 3, 2, 0.05, 0.070899036718022189901},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 10, 5, 0.01, 0.022914663379900484948},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 10, 5, 0.05, 0.097084686399590349907},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 60, 30, 0.01, 0.074146415227337253722},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 60, 30, 0.05, 0.22443645265676930249},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 5000, 2500, 0.01, 0.99999999734484266107},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.2, 5000, 2500, 0.05, 0.99999999996469963069},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 3, 2, 0.01, 0.039648507511407832056},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 3, 2, 0.05, 0.17071609573563584688},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 10, 5, 0.01, 0.15550191232239481572},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 10, 5, 0.05, 0.39723501903025147084},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 60, 30, 0.01, 0.88416237991305759401},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 60, 30, 0.05, 0.97161973704555780054},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 5000, 2500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 0.5, Alternative::Less, -0.8, 5000, 2500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 3, 8, 0.01, 0.012308320338808190665},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 3, 8, 0.05, 0.058102842046051903842},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 10, 25, 0.01, 0.020366153287491639012},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 10, 25, 0.05, 0.081401324112897004562},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 60, 150, 0.01, 0.10086608608782443021},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 60, 150, 0.05, 0.25623819120735037766},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.2, 5000, 12500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 3, 8, 0.01, 0.055617448270319742327},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 3, 8, 0.05, 0.18503289363200317496},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 10, 25, 0.01, 0.29311717633005209025},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 10, 25, 0.05, 0.54607513171779796697},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 60, 150, 0.01, 0.9955959772518167007},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 60, 150, 0.05, 0.99942893317996501926},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::TwoSided, 0.8, 5000, 12500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 3, 8, 0.01, 0.01916071698315692036},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 3, 8, 0.05, 0.085195554861990753078},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 10, 25, 0.01, 0.034894000411116026864},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 10, 25, 0.05, 0.13109563434927091685},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 60, 150, 0.01, 0.15255380585101821398},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 60, 150, 0.05, 0.36700175216661786225},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.2, 5000, 12500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 3, 8, 0.01, 0.094749095204338603505},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 3, 8, 0.05, 0.29064293132722252045},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 10, 25, 0.01, 0.39140519122766975691},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 10, 25, 0.05, 0.6733116167803018662},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 60, 150, 0.01, 0.99799026106259382812},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 60, 150, 0.05, 0.99982505565905789307},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Greater, 0.8, 5000, 12500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 3, 8, 0.01, 0.01916071698315692036},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 3, 8, 0.05, 0.085195554861990753078},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 10, 25, 0.01, 0.034894000411116026864},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 10, 25, 0.05, 0.13109563434927091685},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 60, 150, 0.01, 0.15255380585101821398},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 60, 150, 0.05, 0.36700175216661786225},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.2, 5000, 12500, 0.05, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 3, 8, 0.01, 0.094749095204338603505},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 3, 8, 0.05, 0.29064293132722252045},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 10, 25, 0.01, 0.39140519122766975691},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 10, 25, 0.05, 0.6733116167803018662},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 60, 150, 0.01, 0.99799026106259382812},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 60, 150, 0.05, 0.99982505565905789307},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 5000, 12500, 0.01, 1.0},
        GridRow{StudyDesign::TwoSample, 2.5, Alternative::Less, -0.8, 5000, 12500, 0.05, 1.0}));

}  // namespace
