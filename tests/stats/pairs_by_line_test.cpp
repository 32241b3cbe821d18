// Paired data are paired by line, as the spreadsheet rows they were copied
// from: a name, an empty cell or no line on one side leaves out that line's
// pair alone, and the lines left out are told.

#include "stats/data_reader.h"
#include "stats/t_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

DataColumn Column(const std::string& text, int group)
{
    const DataReading reading = ReadData(text, '.', group);
    EXPECT_FALSE(reading.error) << text;
    EXPECT_EQ(reading.columns.size(), 1u) << text;
    return reading.columns.at(0);
}

struct RCase {
    const char* why;
    const char* box1;
    const char* box2;
    double t;
    double DF;
    double p;
    double meanDifference;
    std::vector<int> unpaired2;  // lines with no value in group 2
};

class AgainstR : public testing::TestWithParam<RCase> {};

// R 4.2's t.test(x, y, paired = TRUE) on the whole pairs
// (tests/stats/reference/pairs_by_line.R, its output pairs_by_line.txt).
TEST_P(AgainstR, GivesRsFiguresForTheWholePairs)
{
    const RCase& r = GetParam();
    SCOPED_TRACE(r.why);
    const auto tested = PairedTest(Column(r.box1, 1), Column(r.box2, 2), TestOptions{});
    ASSERT_TRUE(tested.outcome.result);
    const TTest& test = tested.outcome.result->test;
    EXPECT_NEAR(test.t, r.t, 1e-9 * std::abs(r.t));
    EXPECT_EQ(test.DF, r.DF);
    EXPECT_NEAR(test.p, r.p, 1e-9 * r.p);
    EXPECT_NEAR(test.estimate, r.meanDifference, 1e-12);
    EXPECT_TRUE(tested.notes.unpaired1.empty());
    EXPECT_EQ(tested.notes.unpaired2, r.unpaired2);
}

const RCase kRCases[] = {
    {"box 2's first value with the minus sign U+2212",
     "10\n20\n30\n40\n50\n",
     "\xE2\x88\x92"
     "11.5\n22\n31\n43\n52\n",
     0.5731721933,
     4,
     0.5972109958,
     2.7,
     {}},
    {"a word on box 2's first line: its pair is left out",
     "10\n20\n30\n40\n50\n",
     "abc\n22\n31\n43\n52\n",
     -4.898979486,
     3,
     0.01627660346,
     -2,
     {1}},
    {"a name over box 1, an empty line over box 2, as in the spreadsheet",
     "before\n10\n20\n30\n40\n50\n",
     "\n11.5\n22\n31\n43\n52\n",
     -5.728715547,
     4,
     0.004597009522,
     -1.9,
     {}},
};

INSTANTIATE_TEST_SUITE_P(PairedData, AgainstR, testing::ValuesIn(kRCases));

struct LinesCase {
    const char* why;
    const char* box1;
    const char* box2;
    std::vector<double> differences;
    std::vector<int> unpaired1;
    std::vector<int> unpaired2;
};

class LinesLeftOut : public testing::TestWithParam<LinesCase> {};

// The mean and n of the differences show which pairs were taken; the notes
// name the lines whose value went without its partner.
TEST_P(LinesLeftOut, AreTheLinesWithAValueOnOneSideOnly)
{
    const LinesCase& lines = GetParam();
    SCOPED_TRACE(lines.why);
    const auto tested = PairedTest(Column(lines.box1, 1), Column(lines.box2, 2), TestOptions{});
    ASSERT_TRUE(tested.outcome.result);
    const GroupSummary& differences = tested.outcome.result->differences;
    double sum = 0;
    for (const double difference : lines.differences)
        sum += difference;
    EXPECT_EQ(differences.n, static_cast<double>(lines.differences.size()));
    EXPECT_NEAR(differences.mean, sum / static_cast<double>(lines.differences.size()), 1e-12);
    EXPECT_EQ(tested.notes.unpaired1, lines.unpaired1);
    EXPECT_EQ(tested.notes.unpaired2, lines.unpaired2);
}

const LinesCase kLinesCases[] = {
    {"names over both: a header, no pair", "A\n1\n2\n4", "B\n2\n4\n5", {-1, -2, -1}, {}, {}},
    {"a name over box 2 only: line 1's value of box 1 is left out", "7\n1\n2\n4", "B\n2\n4\n5", {-1, -2, -1}, {}, {1}},
    {"a name over box 1 only", "A\n1\n2\n4", "7\n2\n4\n5", {-1, -2, -1}, {1}, {}},
    {"empty cells and NA on either side", "1\n\n3\n4\n5\n6", "2\n5\nNA\n7\n9\n8", {-1, -3, -4, -2}, {2}, {3}},
    {"an empty line in both: no value left out", "1\n\n3\n4", "2\n\n5\n7", {-1, -2, -3}, {}, {}},
    {"box 1 longer: its last lines go without", "1\n2\n3\n4\n5", "2\n4\n5", {-1, -2, -2}, {}, {4, 5}},
    {"box 2 longer, beside a name", "A\n1\n2\n3", "2\n4\n5\n7\n7", {-3, -3, -4}, {1, 5}, {}},
    {"several values on a line pair by their places", "1 2 3\n4", "5 6 7 8\n9\n10", {-4, -4, -4, -5}, {1, 3}, {}},
};

INSTANTIATE_TEST_SUITE_P(PairedData, LinesLeftOut, testing::ValuesIn(kLinesCases));

}  // namespace
