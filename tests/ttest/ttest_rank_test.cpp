// The rank-based test beside the t-test of data: its column, rows and
// sentence in each design against R's wilcox.test(..., conf.int = TRUE); none
// for summary figures.

#include <QLabel>

#include "ttest_window_fixture.h"

namespace {

// Runs data through the window in the three designs and compares the rank test's cells, as text,
// with the values expected from R. The table gives the design, the boxes' text and the labels to
// look up; the parameterised test pastes, waits and reads each cell through rankCell. A separate
// test types summary figures and checks that the t-test's rows come without any of the rank
// test's.
struct RankCase {
    const char* name;
    const char* source;
    const char* design;
    const char* group1;
    // Empty for a design of one group; never null, since the test reads its first character.
    const char* group2;
    // An exact match of text: the number of decimals counts, and so does the wording of the row
    // that tells where p comes from.
    std::vector<std::pair<const char*, const char*>> cells;  // label, as shown
};

// With ten values in each group, W = 25.5 gives a rank-biserial r of 2 * 25.5 / 100 - 1 = -0.49.
// Where R's root search stops just beside a step, as at -1.346, the cell must show the step
// itself, -1.3500.
const RankCase kRankCases[] = {
    {"SleepAsTwoGroups",
     "R 4.2: wilcox.test(extra ~ group, sleep, conf.int = TRUE): W = 25.5, p = 0.06933; uniroot's estimate "
     "-1.346 and limits -3.59995, 0.09995 are the steps -1.35, -3.6, 0.1",
     "Two independent samples",
     kSleepGroup1,
     kSleepGroup2,
     {{"W", "25.5"},
      {"p", "0.06933"},
      {"rank p from", "normal approximation"},
      {"Hodges-Lehmann estimate", "-1.3500"},
      {"HL CI lower", "-3.6000"},
      {"HL CI upper", "0.10000"},
      {"rank-biserial r", "-0.490"},
      {"r_rb CI lower", "-0.784"},
      {"r_rb CI upper", "-0.018"}}},
    {"HelpPagePairsExact",
     "R 4.2: wilcox.test(x, y, paired = TRUE, conf.int = TRUE) on its help page's pairs: V = 40, "
     "p = 0.03906, estimate 0.46, CI 0.01 0.786",
     "Paired",
     "1.83\n0.50\n1.62\n2.48\n1.68\n1.88\n1.55\n3.06\n1.30\n",
     "0.878\n0.647\n0.598\n2.05\n1.06\n1.29\n1.06\n3.14\n1.29\n",
     {{"V", "40"},
      {"p", "0.03906"},
      {"rank p from", "exact distribution"},
      {"Hodges-Lehmann estimate", "0.46000"},
      {"HL CI lower", "0.010000"},
      {"HL CI upper", "0.78600"}}},
    {"SleepGroup2AsOneSample",
     "R 4.2: wilcox.test(extra[11:20], conf.int = TRUE): V = 53.5, p = 0.009298 (ties); uniroot's estimate "
     "2.250019 near the pseudomedian 2.25",
     "One sample",
     kSleepGroup2,
     "",
     {{"V", "53.5"},
      {"p", "0.009298"},
      {"rank p from", "normal approximation"},
      {"Hodges-Lehmann estimate", "2.2500"}}},
};

class TTestRank : public TTestWindowFixture, public testing::WithParamInterface<RankCase> {};

TEST_P(TTestRank, ColumnBesideTheTest)
{
    const RankCase& c = GetParam();
    SCOPED_TRACE(c.source);
    choose(c.design, "Data");
    paste(1, QString::fromUtf8(c.group1));
    // Looks at the text, not the pointer: the one-sample case has an empty string here and leaves
    // box 2 alone.
    if (*c.group2)
        paste(2, QString::fromUtf8(c.group2));
    waitForResults();
    for (const auto& [label, shown] : c.cells)
        EXPECT_EQ(rankCell(QString::fromUtf8(label)), QString::fromUtf8(shown)) << label;
}

TEST_F(TTestWindowFixture, NoRankTestFromSummaryFigures)
{
    choose("Two independent samples", "Summary figures");
    typeAll({{TTestWindow::Group1N, QStringLiteral("10")},
             {TTestWindow::Group1Mean, QStringLiteral("0.75")},
             {TTestWindow::Group1Spread, QStringLiteral("1.79")},
             {TTestWindow::Group2N, QStringLiteral("10")},
             {TTestWindow::Group2Mean, QStringLiteral("2.33")},
             {TTestWindow::Group2Spread, QStringLiteral("2.00")}});
    waitForResults();
    // Proves that results have arrived; without it the two checks below would also pass on a
    // window that shows nothing.
    EXPECT_FALSE(row(QStringLiteral("t")).isEmpty());
    // The t-test has a p row too, so the row alone proves nothing: it is the rank test's cell in
    // it that must be empty.
    EXPECT_EQ(rankCell(QStringLiteral("p")), QString());
    EXPECT_FALSE(labels().contains(QStringLiteral("Hodges-Lehmann estimate")));
}

INSTANTIATE_TEST_SUITE_P(Designs, TTestRank, testing::ValuesIn(kRankCases),
                         [](const testing::TestParamInfo<RankCase>& param) { return std::string(param.param.name); });

}  // namespace
