/*
 * Feeds literal texts to ReadData and SplitTwoColumns and checks the columns, the cells or the
 * refusal that come back. The table-driven tests cover one column of values and the texts refused,
 * each with a row list for general layouts and another for the first line, where a name, a value
 * and a refusal must be told apart. Later tests cover the minus sign U+2212, the line number of
 * each cell, blocks of two columns and the digits kept beside the nearest double. ExpectValues is
 * the shared check, with NaN in an expected list standing for a missing cell. A reading has either
 * an error or columns, so the tests check the error before they look at a column's cells.
 */
#include "stats/data_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace,
// beside DataError's own scope. Without it a failed comparison of two errors would print raw bytes
// instead of group, line and text.
void PrintTo(const DataError& error, std::ostream* out)
{
    *out << "group " << error.group << ", line " << error.line << ", '" << error.text << "'"
         << (error.fault == DataFault::NotFinite ? " not finite" : " not a number");
}

namespace {

// A cell as the tests write it: the nearest double, NaN for a missing value.
std::vector<double> Values(const DataColumn& column)
{
    std::vector<double> values;
    for (const DataCell& cell : column.cells)
        values.push_back(cell ? cell->nearest : NAN);
    return values;
}

// Compares cell by cell and exactly, without a tolerance: the reader must give the very double
// that the compiler gives for the same literal. The size check comes first because the loop
// indexes both lists, and its ASSERT leaves only this helper, not the test that called it.
void ExpectValues(const DataColumn& column, const std::vector<double>& expected)
{
    const std::vector<double> values = Values(column);
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // NaN equals nothing, itself included, so a missing value is checked on the cell. A cell
        // that is missing where a number is expected still fails below, as its NaN differs from
        // the number.
        if (std::isnan(expected[i]))
            EXPECT_FALSE(column.cells[i]) << "cell " << i;
        else
            EXPECT_EQ(values[i], expected[i]) << "cell " << i;
    }
}

// One text and the single column it must give. The name is empty when the text has no name line,
// and NaN among the values marks a missing cell.
struct ColumnRow {
    const char* text;
    char separator;
    std::string name;
    std::vector<double> values;
    const char* why;
};

// Instantiated twice, over the general layouts and over the first lines that are read, so a change
// to the test body touches both tables.
class OneColumn : public testing::TestWithParam<ColumnRow> {};

TEST_P(OneColumn, ReadsWhatASpreadsheetCopies)
{
    const ColumnRow& row = GetParam();
    SCOPED_TRACE(row.why);
    const DataReading reading = ReadData(row.text, row.separator, 1);
    // The message after << is evaluated only when the assertion fails, so the error is
    // dereferenced only when there is one.
    ASSERT_FALSE(reading.error) << reading.error->text;
    ASSERT_EQ(reading.columns.size(), 1u);
    EXPECT_EQ(reading.columns[0].name, row.name);
    ExpectValues(reading.columns[0], row.values);
}

// The number of cells matters as much as their values: an empty line between values keeps its
// place, while blank lines at the end give no cell. A typed 1e400 is read with infinity as its
// nearest double, unlike the word inf, which is refused. Empty text still gives one column,
// without cells.
const ColumnRow kColumnRows[] = {
    {"1\n2\n3", '.', "", {1, 2, 3}, "a column, one value a line"},
    {"1\t2\t3", '.', "", {1, 2, 3}, "a row of cells"},
    {"1;2;3\n", '.', "", {1, 2, 3}, "separated by ';', a final line break"},
    {"1 2   3 ", '.', "", {1, 2, 3}, "a run of blanks separates once"},
    {"1 ;2\t 3", '.', "", {1, 2, 3}, "blanks beside a tab or ';' do not count"},
    {"1\r\n2\r\n", '.', "", {1, 2}, "Windows line breaks"},
    {"1\r2", '.', "", {1, 2}, "old Mac line breaks"},
    {"1\n\n3", '.', "", {1, NAN, 3}, "an empty line is a missing value"},
    {"1\nNA\n3", '.', "", {1, NAN, 3}, "NA is a missing value"},
    {"1\t\t3", '.', "", {1, NAN, 3}, "nothing between two tabs is a missing value"},
    {"1\n2\n\n \n\n", '.', "", {1, 2}, "blank lines after the last value are no rows"},
    {"\n1\n2", '.', "", {NAN, 1, 2}, "a blank first line is a missing value"},
    {"Before\n1,5\n2,5", ',', "Before", {1.5, 2.5}, "a name line, comma separator"},
    {"Group A \n1\n2", '.', "Group A", {1, 2}, "a name with a blank"},
    {"1e3\n-2.5E-2\n+4\n.5\n5.\n-0", '.', "", {1000, -0.025, 4, 0.5, 5, 0}, "the notation's forms"},
    {"12345678901234567890123\n1", '.', "", {1.2345678901234568e22, 1}, "more digits than 64 bits hold"},
    {"1e400\n1e-400", '.', "", {INFINITY, 0}, "beyond a double's range"},
    {"", '.', "", {}, "nothing"},
};

INSTANTIATE_TEST_SUITE_P(Layouts, OneColumn, testing::ValuesIn(kColumnRows));

struct ErrorRow {
    const char* text;
    char separator;
    // Passed to ReadData as the group of the text's first column. The expected error can name
    // another group: the second column of a block read as group 1 is reported as group 2.
    int group;  // of the box
    DataError error;
    const char* why;
};

class NotANumber : public testing::TestWithParam<ErrorRow> {};

// One bad cell refuses the whole text: no columns come back, even when the lines before it were
// good.
TEST_P(NotANumber, NamesTheGroupTheLineAndTheTextAsTyped)
{
    const ErrorRow& row = GetParam();
    SCOPED_TRACE(row.why);
    const DataReading reading = ReadData(row.text, row.separator, row.group);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(*reading.error, row.error);
    EXPECT_TRUE(reading.columns.empty());
}

const ErrorRow kErrorRows[] = {
    {"1\n2\n3\n4\n5\n6\nabc\n8", '.', 2, {2, 7, "abc"}, "a word among the values"},
    {"Name\n1\n2\nabc", '.', 1, {1, 4, "abc"}, "a word after the name line"},
    {"1,5\n2,5", '.', 1, {1, 1, "1,5"}, "a comma under a point, on the first line as on any other"},
    {"1\n1.5", ',', 1, {1, 2, "1.5"}, "a point under a comma"},
    {"1\n1,000.5", '.', 1, {1, 2, "1,000.5"}, "thousands separators"},
    {"1\ninf", '.', 1, {1, 2, "inf", DataFault::NotFinite}, "inf is not finite"},
    {"1\nnan", '.', 1, {1, 2, "nan", DataFault::NotFinite}, "nor nan"},
    {"1\n1e", '.', 1, {1, 2, "1e"}, "an exponent without digits"},
    {"1\n.", '.', 1, {1, 2, "."}, "a lone separator"},
    {"1\n1.2.3", '.', 1, {1, 2, "1.2.3"}, "two separators"},
    {"1\n0x10", '.', 1, {1, 2, "0x10"}, "hexadecimal"},
    {"1\t2\n3\tabc", '.', 1, {2, 2, "abc"}, "in the second column of a block: group 2"},
};

INSTANTIATE_TEST_SUITE_P(Texts, NotANumber, testing::ValuesIn(kErrorRows));

// A first line is a name only when it holds a word; any other text is read
// or refused as on a later line, so that a value is never taken for a name
// (which would pair each value of a box with the next line's partner).
const ColumnRow kFirstLinesRead[] = {
    {"\xEF\xBB\xBF"
     "1\n2",
     '.',
     "",
     {1, 2},
     "a byte order mark is dropped"},
    {"\xEF\xBB\xBF"
     "before\n2",
     '.',
     "before",
     {2},
     "a byte order mark before a name"},
    {"\xE2\x88\x92"
     "11.5\n22",
     '.',
     "",
     {-11.5, 22},
     "the minus sign U+2212, as word processors give it"},
    {"1,000\n2", ',', "", {1, 2}, "a comma under a comma is the decimal separator"},
    {"NA\n2", '.', "", {NAN, 2}, "NA is a missing value"},
    {"na\n2", '.', "", {NAN, 2}, "in any case"},
    {"1e5\n2", '.', "", {1e5, 2}, "an exponent's e is no word"},
    {"abc\n2", '.', "abc", {2}, "a word"},
    {"Week 1\n2", '.', "Week 1", {2}, "a word beside a number"},
    {"Gr\xC3\xB6\xC3\x9F"
     "e\n2",
     '.',
     "Gr\xC3\xB6\xC3\x9F"
     "e",
     {2},
     "letters beyond ASCII"},
    {"\xE4\xBD\x93\xE9\x87\x8D\n2", '.', "\xE4\xBD\x93\xE9\x87\x8D", {2}, "letters of another script"},
};

// The prefix must differ from Layouts, since GoogleTest needs each instantiation of a suite to
// have its own.
INSTANTIATE_TEST_SUITE_P(FirstLines, OneColumn, testing::ValuesIn(kFirstLinesRead));

// The literals are split after some escapes because a hex escape takes in every hex digit that
// follows: \xA0 directly before 000 would be read as one longer escape.
const ErrorRow kFirstLinesRefused[] = {
    {"1\xC2\xA0"
     "000\n2",
     '.',
     1,
     {1, 1,
      "1\xC2\xA0"
      "000"},
     "a non-breaking space between thousands"},
    {"1,000\n2", '.', 2, {2, 1, "1,000"}, "a comma between thousands under a point"},
    {"\xEF\xBC\x91\n2", '.', 1, {1, 1, "\xEF\xBC\x91"}, "a full-width digit"},
    {"\xE2\x88\x92\n2", '.', 1, {1, 1, "\xE2\x88\x92"}, "a minus sign alone"},
    {"-\n2", '.', 1, {1, 1, "-"}, "a dash, no letter in it"},
    {"NaN\n2", '.', 2, {2, 1, "NaN", DataFault::NotFinite}, "NaN"},
    {"inf\n2", '.', 1, {1, 1, "inf", DataFault::NotFinite}, "inf"},
    {"-Infinity\n2", '.', 1, {1, 1, "-Infinity", DataFault::NotFinite}, "infinity with a sign"},
    {"\xE2\x88\x92"
     "INF\n2",
     '.',
     1,
     {1, 1,
      "\xE2\x88\x92"
      "INF",
      DataFault::NotFinite},
     "inf with the minus sign"},
};

INSTANTIATE_TEST_SUITE_P(FirstLines, NotANumber, testing::ValuesIn(kFirstLinesRefused));

TEST(MinusSign, ReadsAsAMinusWhereverASignGoes)
{
    const DataReading reading = ReadData("\xE2\x88\x92"
                                         "2.5e\xE2\x88\x92"
                                         "3\n1E\xE2\x88\x92"
                                         "2",
                                         '.', 1);
    ASSERT_FALSE(reading.error) << reading.error->text;
    ExpectValues(reading.columns.at(0), {-2.5e-3, 1e-2});
    const DataReading twice = ReadData("1\n\xE2\x88\x92-2", '.', 1);
    ASSERT_TRUE(twice.error);
    EXPECT_EQ(twice.error->line, 2);
}

// Pairs are taken by line: each cell knows its line, below a name too, and
// on a line of several values.
TEST(CellLines, AreTheLinesOfTheBox)
{
    // Collects the line of each cell in the first column. With at(0), a text that gives no column
    // throws and fails the test instead of reading past the end.
    const auto lines = [](const char* text) {
        const DataReading reading = ReadData(text, '.', 1);
        std::vector<int> all;
        for (std::size_t cell = 0; cell < reading.columns.at(0).cells.size(); ++cell)
            all.push_back(reading.columns[0].line(cell));
        return all;
    };
    EXPECT_EQ(lines("1\n\n3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(lines("before\n1\nNA\n3"), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(lines("before\n1\n2 3 4\n\n5"), (std::vector<int>{2, 3, 3, 3, 4, 5}));
    EXPECT_EQ(lines("1\t2\t3"), (std::vector<int>{1, 1, 1}));
}

TEST(TwoColumns, ABlockGivesBothColumnsWithTheirNames)
{
    // A short row is filled on the side that lacks a value: the third line has nothing before its
    // tab and the fourth has no tab at all. Both columns so keep four cells, and equal indexes
    // stay partners.
    const DataReading reading = ReadData("before\tafter\n1\t2\n\t4\n5\n7\t8", '.', 1);
    ASSERT_FALSE(reading.error);
    ASSERT_EQ(reading.columns.size(), 2u);
    EXPECT_EQ(reading.columns[0].name, "before");
    EXPECT_EQ(reading.columns[1].name, "after");
    ExpectValues(reading.columns[0], {1, NAN, 5, 7});
    ExpectValues(reading.columns[1], {2, 4, NAN, 8});
}

TEST(TwoColumns, NamesMayHoldBlanksBetweenTabs)
{
    const DataReading reading = ReadData("Group A\tGroup B\n1\t2\n3\t4", '.', 1);
    ASSERT_EQ(reading.columns.size(), 2u);
    EXPECT_EQ(reading.columns[0].name, "Group A");
    EXPECT_EQ(reading.columns[1].name, "Group B");
}

TEST(TwoColumns, SplitIntoTheTwoBoxesReadsTheSame)
{
    // The comma is the decimal separator here, so ';' alone parts the cells. The row ;4 leaves an
    // empty line in the first text, and the row 5 leaves one at the end of the second.
    const std::string text = "before;after\n1,5;2\n;4\n5\n";
    const std::optional<ColumnTexts> texts = SplitTwoColumns(text, ',');
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->first, "before\n1,5\n\n5");
    EXPECT_EQ(texts->second, "after\n2\n4\n");
    const DataReading block = ReadData(text, ',', 1);
    const DataReading first = ReadData(texts->first, ',', 1);
    const DataReading second = ReadData(texts->second, ',', 2);
    ASSERT_EQ(block.columns.size(), 2u);
    EXPECT_EQ(first.columns.at(0).name, block.columns[0].name);
    EXPECT_EQ(second.columns.at(0).name, block.columns[1].name);
    // Only the sizes are compared, as the missing second value is NaN in both lists and would make
    // equal columns differ.
    EXPECT_EQ(Values(first.columns[0]).size(), Values(block.columns[0]).size());
    ExpectValues(second.columns[0], {2, 4});  // the block's trailing missing value is no row of the box
}

TEST(TwoColumns, OtherShapesAreNoBlock)
{
    EXPECT_FALSE(SplitTwoColumns("1\n2\n3", '.')) << "one column";
    EXPECT_FALSE(SplitTwoColumns("1\t2", '.')) << "one row of two: a group's values";
    EXPECT_FALSE(SplitTwoColumns("1 2 3\n4 5", '.')) << "a row of three";
    EXPECT_FALSE(SplitTwoColumns("1;\n2;", '.')) << "no value in a second cell";
    EXPECT_FALSE(SplitTwoColumns("Group\n1\t2\n3\t4", '.')) << "the second column has no name";
    EXPECT_FALSE(SplitTwoColumns("Before\t2\n1\t2\n3\t4", '.')) << "the second column's name is a number";
    // A shape that is no block is still readable: the text refused as a block above gives its five
    // values as one column.
    EXPECT_EQ(ReadData("1 2 3\n4 5", '.', 1).columns.size(), 1u);
}

// digits × 10^exponent with the digits' trailing zeros moved into the exponent.
std::pair<std::int64_t, std::int32_t> Normalised(const TypedValue& value)
{
    // Brings equal values to one form, so the test does not depend on where the reader leaves
    // trailing zeros: 2500 with exponent 0 and 25 with exponent 2 both give 25 and 2. Zero is left
    // alone, since it divides by 10 forever.
    std::pair<std::int64_t, std::int32_t> normalised{value.digits, value.exponent};
    while (normalised.first != 0 && normalised.first % 10 == 0) {
        normalised.first /= 10;
        ++normalised.second;
    }
    return normalised;
}

TEST(TypedDigits, AreKeptAsTyped)
{
    const DataReading reading =
        ReadData("10000000.2\n-0.10000000000000000000000\n1.5e-3\n2500\n1000000000000000000000", '.', 1);
    ASSERT_EQ(reading.columns.size(), 1u);
    const auto& cells = reading.columns[0].cells;
    // 10000000.2 is 100000002 with exponent -1, and 1.5e-3 is 15 with exponent -4. The last value,
    // 10^21, is beyond 64 bits as an integer but fits once its zeros go into the exponent.
    const std::pair<std::int64_t, std::int32_t> expected[] = {{100000002, -1}, {-1, -1}, {15, -4}, {25, 2}, {1, 21}};
    ASSERT_EQ(cells.size(), std::size(expected));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i]->digitsFit);
        EXPECT_EQ(Normalised(*cells[i]), expected[i]) << i;
    }
    // Dropping the final zero does not help here: 9876543210987654321 is still above the largest
    // signed 64-bit integer, 9223372036854775807.
    EXPECT_FALSE(ReadData("98765432109876543210", '.', 1).columns[0].cells[0]->digitsFit);
}

}  // namespace
