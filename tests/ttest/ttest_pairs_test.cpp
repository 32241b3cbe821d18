// Paired data in the t-test window pair by line, as the spreadsheet rows
// they were pasted from, and the window says which lines' pairs it left out.

#include <QLabel>

#include "ttest_window_fixture.h"

namespace {

// Pastes two columns of text into the window's boxes under the Paired design and compares the
// message and the chosen result rows with what each case expects. The cases are rows of one table,
// which a single parameterised test runs through: choose, paste both boxes, wait, then read. The
// wait has to come before the reads, as the message and the rows are both results of the pastes.
struct Shown {
    const char* label;
    const char* reference;
};

struct PairsCase {
    const char* name;
    const char* source;
    const char* group1;
    const char* group2;
    // Compared whole, so an empty text demands that the window says nothing.
    const char* message;
    std::vector<Shown> shown;
};

const PairsCase kPairsCases[] = {
    {"MinusSign",
     "R 4.2: t.test(c(10, 20, 30, 40, 50), c(-11.5, 22, 31, 43, 52), paired = TRUE)",
     "10\n20\n30\n40\n50\n",
     "\u221211.5\n22\n31\n43\n52\n",
     "",
     {{"t", "0.5732"}, {"p", "0.5972"}, {"mean difference", "2.7000"}, {"differences n", "5"}}},
    {"AWordOnLineOne",
     "R 4.2: t.test(c(20, 30, 40, 50), c(22, 31, 43, 52), paired = TRUE): line 1's pair left out",
     "10\n20\n30\n40\n50\n",
     "abc\n22\n31\n43\n52\n",
     "Line 1: no value in group 2, pair left out",
     {{"t", "-4.8990"}, {"p", "0.01628"}, {"differences n", "4"}}},
    {"UnderAHeader",
     "R 4.2: t.test(c(10, 20, 30, 40, 50), c(11.5, 22, 31, 43, 52), paired = TRUE)",
     "before\n10\n20\n30\n40\n50\n",
     "\n11.5\n22\n31\n43\n52\n",
     "",
     {{"mean difference", "-1.9000"}, {"t", "-5.7287"}, {"p", "0.004597"}, {"differences n", "5"}}},
    {"AByteOrderMark",
     "the same five pairs, box 2 copied with a byte order mark before its first value",
     "10\n20\n30\n40\n50\n",
     "\ufeff-11.5\n22\n31\n43\n52\n",
     "",
     {{"t", "0.5732"}, {"differences n", "5"}}},
    {"LinesOnBothSides",
     "the differences of lines 1, 4 and 6 (-1, -3, -1), by hand",
     "1\n\n3\n4\nNA\n7\n",
     "2\n5\n\n7\n9\n8\n",
     "Lines 2, 5: no value in group 1, pairs left out\nLine 3: no value in group 2, pair left out",
     {{"mean difference", "-1.6667"}, {"differences n", "3"}}},
    {"ManyLines",
     "the differences of lines 1 to 3 (-1, -2, -4), by hand",
     "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
     "2\n4\n7\n",
     "Lines 4, 5, 6, 7, 8 and 4 more: no value in group 2, pairs left out",
     {{"mean difference", "-2.3333"}, {"differences n", "3"}}},
};

class PairedPastes : public TTestWindowFixture, public testing::WithParamInterface<PairsCase> {};

TEST_P(PairedPastes, PairByLineAndSayWhichLinesAreLeftOut)
{
    const PairsCase& pairs = GetParam();
    SCOPED_TRACE(pairs.source);
    choose("Paired", "Data");
    paste(1, QString::fromUtf8(pairs.group1));
    paste(2, QString::fromUtf8(pairs.group2));
    waitForResults();
    EXPECT_EQ(window.message()->text(), pairs.message);
    for (const Shown& shown : pairs.shown) {
        SCOPED_TRACE(shown.label);
        const QStringList cells = row(QString::fromUtf8(shown.label));
        // Fatal, because the next line reads the first cell, which an empty list does not have.
        ASSERT_FALSE(cells.isEmpty()) << "no such row";
        EXPECT_TRUE(AtDigitsShown(cells[0], shown.reference));
    }
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, PairedPastes, testing::ValuesIn(kPairsCases),
                         [](const testing::TestParamInfo<PairsCase>& one) { return one.param.name; });

}  // namespace
