// The table of critical values as a model: its headers, its cells at the
// decimals chosen and with either decimal separator, the user's column and
// the marked row, and its text for the clipboard and for a CSV file.

#include "table/critical_values_model.h"
#include "table/delimited_text.h"
#include "testsupport/scoped_decimal_separator.h"

#include <QFont>
#include <gtest/gtest.h>

namespace {

QString Header(const CriticalValuesModel& model, int column)
{
    return model.headerData(column, Qt::Horizontal).toString();
}

QString Cell(const CriticalValuesModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

constexpr int kDF15 = 14;  // the row of DF 15

struct HeaderRow {
    int column;
    const char* lines;
};

// Each column by its one-tailed alpha, 2 alpha, 1 - 2 alpha and 1 - alpha.
TEST(CriticalValuesModel, NamesEachColumnFourWays)
{
    const HeaderRow rows[] = {
        {0, "one-tailed α 0.25\ntwo-tailed 2α 0.5\nconfidence 50%\nPc 75%"},
        {3, "one-tailed α 0.1\ntwo-tailed 2α 0.2\nconfidence 80%\nPc 90%"},
        {5, "one-tailed α 0.025\ntwo-tailed 2α 0.05\nconfidence 95%\nPc 97.5%"},
        {8, "one-tailed α 0.0025\ntwo-tailed 2α 0.005\nconfidence 99.5%\nPc 99.75%"},
        {10, "one-tailed α 0.0005\ntwo-tailed 2α 0.001\nconfidence 99.9%\nPc 99.95%"},
    };
    const CriticalValuesModel model;
    EXPECT_EQ(model.columnCount(), 12);
    for (const HeaderRow& row : rows)
        EXPECT_EQ(Header(model, row.column).toStdString(), row.lines);
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(Header(model, 8).toStdString(), "one-tailed α 0,0025\ntwo-tailed 2α 0,005\nconfidence 99,5%\nPc 99,75%");
}

TEST(CriticalValuesModel, HasARowForEachDFThenTheNormalRow)
{
    const CriticalValuesModel model;
    EXPECT_EQ(model.rowCount(), 2001);
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), "DF 1");
    EXPECT_EQ(model.headerData(1999, Qt::Vertical).toString(), "DF 2000");
    EXPECT_EQ(model.headerData(2000, Qt::Vertical).toString(), "DF ∞");
    EXPECT_EQ(Cell(model, 2000, 4), "1.645") << "the normal distribution";
}

// The cells that the examples name, at 3 and 6 decimals; the values
// themselves are tested against 50-digit quantiles in the calc tests.
TEST(CriticalValuesModel, ShowsTheChosenDecimalsWithTheSystemsSeparator)
{
    CriticalValuesModel model;
    EXPECT_EQ(Cell(model, kDF15, 5), "2.131") << "DF 15, Pc 97.5: the panel's search gives 2.14";
    EXPECT_EQ(Cell(model, 9, 4), "1.812") << "DF 10, Pc 95";
    EXPECT_EQ(Cell(model, 4, 6), "3.365") << "DF 5, Pc 99";
    model.setDecimals(6);
    EXPECT_EQ(Cell(model, kDF15, 5), "2.131450");
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(Cell(model, kDF15, 5), "2,131450");
}

TEST(CriticalValuesModel, UsersColumnFollowsItsPcOrStaysEmpty)
{
    CriticalValuesModel model;
    EXPECT_EQ(Header(model, 11), "Pc (%) field\nno Pc");
    EXPECT_EQ(Cell(model, kDF15, 11), "");
    EXPECT_EQ(Cell(model, kDF15, 11, Qt::AccessibleTextRole), "DF 15, Pc (%) field, no Pc: empty");

    model.setUserPc(97.5);
    EXPECT_EQ(Header(model, 11), "Pc (%) field\n" + Header(model, 5)) << "never taken for the fixed column";
    EXPECT_EQ(Cell(model, kDF15, 11), "2.131");
    EXPECT_EQ(Cell(model, kDF15, 11, Qt::AccessibleTextRole),
              "DF 15, Pc (%) field, one-tailed α 0.025, Pc 97.5%: 2.131");

    model.setUserPc(2.5);
    EXPECT_EQ(Cell(model, kDF15, 11), "-2.131") << "below 50 the t is negative";
    EXPECT_EQ(Header(model, 11).toStdString(),
              "Pc (%) field\none-tailed α 0.975\ntwo-tailed 2α –\nconfidence –\nPc 2.5%")
        << "no two-tailed test and no confidence level below 50";

    model.setUserPc(99.9999);
    EXPECT_EQ(Header(model, 11).toStdString(),
              "Pc (%) field\none-tailed α 0.000001\ntwo-tailed 2α 0.000002\nconfidence 99.9998%\nPc 99.9999%")
        << "the tail's digits kept";

    model.setUserPc(std::nullopt);
    EXPECT_EQ(Cell(model, kDF15, 11), "");
}

TEST(CriticalValuesModel, MarksTheDFFieldsRowForTheEyeAndAScreenReader)
{
    CriticalValuesModel model;
    model.setCurrentDF(15);
    ASSERT_EQ(model.currentRow(), kDF15);
    EXPECT_EQ(model.headerData(kDF15, Qt::Vertical).toString(), "► DF 15");
    EXPECT_EQ(model.headerData(kDF15, Qt::Vertical, Qt::AccessibleTextRole).toString(), "DF 15, current");
    EXPECT_TRUE(qvariant_cast<QFont>(model.data(model.index(kDF15, 3), Qt::FontRole)).bold());
    EXPECT_EQ(Cell(model, kDF15, 5, Qt::AccessibleTextRole), "DF 15, one-tailed α 0.025, Pc 97.5%: 2.131, current");
    EXPECT_EQ(Cell(model, 15, 5, Qt::AccessibleTextRole), "DF 16, one-tailed α 0.025, Pc 97.5%: 2.120");
    EXPECT_FALSE(model.data(model.index(15, 3), Qt::FontRole).isValid());

    for (const std::optional<int> none : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2001)}) {
        model.setCurrentDF(none);
        EXPECT_EQ(model.currentRow(), std::nullopt);
        EXPECT_EQ(model.headerData(kDF15, Qt::Vertical).toString(), "DF 15");
    }
}

// The header's four lines stay one field, quoted as CSV quotes a field with
// line breaks; fields part by "," or, where the decimal separator is a comma,
// by ";".
TEST(CriticalValuesModel, CsvIsReadAsATableInEitherLocale)
{
    constexpr int kHeaderLines = 1 + 3 * 11 + 4;  // three line breaks inside each header, four in the user's
    CriticalValuesModel model;
    model.setUserPc(97.5);
    {
        const QStringList lines = TableAsCsv(model).split('\n');
        ASSERT_EQ(lines.size(), kHeaderLines + 2001 + 1) << "the header, the rows, after the last line feed";
        EXPECT_EQ(lines[0].toStdString(), "DF,\"one-tailed α 0.25");
        EXPECT_EQ(lines[3].toStdString(), "Pc 75%\",\"one-tailed α 0.2");
        EXPECT_EQ(lines[kHeaderLines + kDF15].toStdString(),
                  "15,0.691,0.866,1.074,1.341,1.753,2.131,2.602,2.947,3.286,3.733,4.073,2.131");
        EXPECT_EQ(lines[kHeaderLines + 2000].toStdString(),
                  "∞,0.674,0.842,1.036,1.282,1.645,1.960,2.326,2.576,2.807,3.090,3.291,1.960");
        EXPECT_EQ(lines.last(), "");
    }
    const ScopedDecimalSeparator comma(',');
    const QStringList lines = TableAsCsv(model).split('\n');
    EXPECT_EQ(lines[0].toStdString(), "DF;\"one-tailed α 0,25");
    EXPECT_EQ(lines[kHeaderLines + kDF15].toStdString(),
              "15;0,691;0,866;1,074;1,341;1,753;2,131;2,602;2,947;3,286;3,733;4,073;2,131");
}

TEST(CriticalValuesModel, QuotesAFieldWithTheSeparatorOrAQuote)
{
    const CriticalValuesModel model;
    const ScopedDecimalSeparator comma(',');
    const QString text = DelimitedText(model, {0}, {0}, QLatin1Char(','), [](int, int) { return true; });
    EXPECT_EQ(text.toStdString(), "DF,\"one-tailed α 0,25\ntwo-tailed 2α 0,5\nconfidence 50%\nPc 75%\"\n1,\"1,000\"\n");
}

}  // namespace
