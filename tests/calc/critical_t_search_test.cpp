#include "calc/critical_t_search.h"

#include "calc/pc_to_t.h"
#include "calc/search_grid.h"
#include "calc/two_sided_probability.h"
#include "testsupport/literal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every DF that the search is used with.
class CriticalTSearch : public testing::TestWithParam<int> {};

// The proof behind the bisection (see kMonotoneTargetBound): with K the first pass
// whose A exceeds the bound, A never decreases from pass 1 to pass K and stays above
// the bound from pass K to pass 2K or kFirstProbedPass, beyond every pass that the
// bisection probes.
TEST_P(CriticalTSearch, AIsMonotoneWhereBisected)
{
    const int DF = GetParam();
    double previous = 0;
    int pass = 1;
    for (; pass <= kSearchPasses && previous <= kMonotoneTargetBound; ++pass) {
        const double A = TwoSidedProbability(SearchGridValue(pass), DF);
        ASSERT_GE(A, previous) << "A decreases at pass " << pass;
        previous = A;
    }
    ASSERT_GT(previous, kMonotoneTargetBound) << "no pass exceeds the bound";
    const int K = pass - 1;
    for (; pass <= std::min(std::max(2 * K, kFirstProbedPass), kSearchPasses); ++pass) {
        ASSERT_GT(TwoSidedProbability(SearchGridValue(pass), DF), kMonotoneTargetBound)
            << "A falls back to the bound at pass " << pass;
    }
}

struct Search {
    double target;
    int fastPass;
};

// Two-decimal Pc values as the Pc field leaves them: a different 1/29 of 0.01..99.99
// for each DF, so that all of them are tried across the DFs, plus the ends, the
// median and the usual levels at every DF. Two more aim just above
// kMonotoneTargetBound (target 0.99990002), where the search walks the grid from
// the first pass above the bound, and that pass itself is often the answer.
std::vector<double> PcValuesFor(int DF)
{
    std::vector<double> pcs = {0.01, 49.99, 50, 50.01, 95, 97.5, 99, 99.99, 99.995001, 0.004999};
    for (int hundredths = 1 + DF % 29; hundredths < 10000; hundredths += 29) {
        pcs.push_back(hundredths / 100.0);
    }
    return pcs;
}

// The fast search must stop at the very pass of the pass-by-pass scan. One literal
// scan per DF serves all targets at once: the first pass whose A exceeds a target
// is the first pass whose running maximum of A exceeds it.
TEST_P(CriticalTSearch, StopsWhereTheLiteralScanStops)
{
    const int DF = GetParam();
    std::vector<Search> searches;
    for (const double pc : PcValuesFor(DF)) {
        const PcToTResult result = PcToT(DF, pc);
        ASSERT_EQ(result.status, PcToTStatus::Found) << "Pc " << pc;
        searches.push_back({result.target, result.pass});
    }
    std::sort(searches.begin(), searches.end(), [](const Search& a, const Search& b) { return a.target < b.target; });

    std::size_t next = 0;  // the lowest target not yet exceeded
    double maximum = 0;
    LiteralScan(DF, [&](int pass, double t, double A) {
        EXPECT_EQ(t, SearchGridValue(pass));
        maximum = std::max(maximum, A);
        for (; next < searches.size() && maximum > searches[next].target; ++next) {
            EXPECT_EQ(searches[next].fastPass, pass) << "target " << searches[next].target;
        }
        return next == searches.size();
    });
    EXPECT_EQ(next, searches.size()) << "the scan never exceeded the largest target";
}

// Named by DF, so that a failure says which.
INSTANTIATE_TEST_SUITE_P(EveryLoweredDF, CriticalTSearch, testing::Range(1, 301),
                         [](const testing::TestParamInfo<int>& row) { return "DF" + std::to_string(row.param); });

// The grid is the running sum of i * 0.00001: 0.000005 n (n + 1) up to rounding.
TEST(SearchGrid, EndsAtTheDocumentedValues)
{
    EXPECT_EQ(SearchGridValue(0), 0);
    EXPECT_NEAR(SearchGridValue(602), 1.81503, 1e-12);
    EXPECT_NEAR(SearchGridValue(kSearchPasses), 1250002.5, 1e-6);
}

}  // namespace
