// The table of critical values as a model: its headers, its cells at the
// decimals chosen and with either decimal separator, the user's column and
// the marked row, and its text for the clipboard and for a CSV file.

#include "calc/table_pc.h"
#include "table/critical_values_model.h"
#include "table/delimited_text.h"
#include "testsupport/scoped_decimal_separator.h"

#include <QFont>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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
        {0, "1-tail α 0.25\n2-tail α 0.5\nconf. 50%\nPc 75%"},
        {3, "1-tail α 0.1\n2-tail α 0.2\nconf. 80%\nPc 90%"},
        {5, "1-tail α 0.025\n2-tail α 0.05\nconf. 95%\nPc 97.5%"},
        {8, "1-tail α 0.0025\n2-tail α 0.005\nconf. 99.5%\nPc 99.75%"},
        {10, "1-tail α 0.0005\n2-tail α 0.001\nconf. 99.9%\nPc 99.95%"},
    };
    const CriticalValuesModel model;
    EXPECT_EQ(model.columnCount(), 12);
    for (const HeaderRow& row : rows)
        EXPECT_EQ(Header(model, row.column).toStdString(), row.lines);
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(Header(model, 8).toStdString(), "1-tail α 0,0025\n2-tail α 0,005\nconf. 99,5%\nPc 99,75%");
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

    model.setUserPc(ReadTablePc("97.5"));
    EXPECT_EQ(Header(model, 11), "Pc (%) field\n" + Header(model, 5)) << "never taken for the fixed column";
    EXPECT_EQ(Cell(model, kDF15, 11), "2.131");
    EXPECT_EQ(Cell(model, kDF15, 11, Qt::AccessibleTextRole), "DF 15, Pc (%) field, 1-tail α 0.025, Pc 97.5%: 2.131");

    model.setUserPc(ReadTablePc("2.5"));
    EXPECT_EQ(Cell(model, kDF15, 11), "-2.131") << "below 50 the t is negative";
    EXPECT_EQ(Header(model, 11).toStdString(), "Pc (%) field\n1-tail α 0.975\n2-tail α –\nconf. –\nPc 2.5%")
        << "no two-tailed test and no confidence level below 50";

    model.setUserPc(ReadTablePc("99.9999"));
    EXPECT_EQ(Header(model, 11).toStdString(),
              "Pc (%) field\n1-tail α 0.000001\n2-tail α 0.000002\nconf. 99.9998%\nPc 99.9999%")
        << "the tail's digits kept";

    model.setUserPc(std::nullopt);
    EXPECT_EQ(Cell(model, kDF15, 11), "");
}

constexpr std::optional<int> kNormal;  // the row of the normal distribution

struct UserCellRow {
    const char* typed;
    std::optional<int> DF;
    const char* exact;
    const char* threeDecimals;
    const char* sixDecimals;
};

// The user's column from the typed digits, near 0 and 100. Exact values from
// tests/table/user_column_oracle.py (mpmath 1.3.0 at 80 digits: cot(pi alpha)
// at DF 1, which is tan(pi (p - 1/2)); elsewhere bisection on the regularised
// incomplete beta function, erfc for the normal row), rounded half to even by
// Python's decimal module. Fixed decimals up to 14 significant digits, E
// notation beyond; "–" where the t lies beyond a double's range.
const UserCellRow kUserCells[] = {
    {"99.99999", 1, "3183098.8618378019956225556069866", "3183098.862", "3183098.861838"},
    {"99.9999999", 1, "318309886.18379067049056997554843", "318309886.184", "3.183099E+8"},
    {"99.9999", 1, "318309.8861827434739865702399705", "318309.886", "318309.886183"},
    {"0.000001", 1, "-31830988.618379056681801240708525", "-31830988.618", "-31830988.618379"},
    {"1e-15", 1, "-31830988618379067.153776752674503", "-3.183E+16", "-3.183099E+16"},
    {"1e-15", 2000, "-8.5720571706300908707750538692949", "-8.572", "-8.572057"},
    {"1e-15", kNormal, "-8.493793224109598074444718813229", "-8.494", "-8.493793"},
    {"1e-300", 1, "-3.1830988618379067153776752674503e+301", "-3.183E+301", "-3.183099E+301"},
    {"1e-300", 2000, "-44.625707065281770634280458878132", "-44.626", "-44.625707"},
    {"1e-300", kNormal, "-37.171104514286074065267997328529", "-37.171", "-37.171105"},
    {"99.99999999999999", 1, "3183098861837906.7153776752674502", "3.183E+15", "3.183099E+15"},
    {"99.99999999999999", 2000, "8.2931045001924666392531975582935", "8.293", "8.293105"},
    {"99.99999999999999", kNormal, "8.2220822161304356126758587844469", "8.222", "8.222082"},
    {"0.0000000001", 1, "-318309886183.79067153776647954748", "-3.183E+11", "-3.183099E+11"},
    {"0.0000000001", 2000, "-7.0791146899569917067735316424952", "-7.079", "-7.079115"},
    {"0.0000000001", kNormal, "-7.0344838253011319298095150689885", "-7.034", "-7.034484"},
    {"1e-228", 3, "-4.7952757204692233482048118641929e+76", "-4.795E+76", "-4.795276E+76"},
    {"1e-228", 40, "-3318632.3774730330733792594959597", "-3318632.377", "-3318632.377473"},
    {"1e-310", 1, "-3.1830988618379067153776752674503e+311", "–", "–"},
    {"1e-310", 2, "-7.0710678118654752440084436210485e+155", "-7.071E+155", "-7.071068E+155"},
    {"1e-310", 2000, "-45.655017086702858104380367433075", "-45.655", "-45.655017"},
    {"1e-310", kNormal, "-37.785049894419578651225447869942", "-37.785", "-37.785050"},
    {"50", 7, "0.0", "0.000", "0.000000"},
};

int RowOf(std::optional<int> DF)
{
    return DF ? CriticalValuesModel::RowOfDF(*DF) : CriticalValuesModel::kNormalRow;
}

TEST(CriticalValuesModel, UsersColumnIsExactNearZeroAndAHundred)
{
    CriticalValuesModel model;
    for (const UserCellRow& row : kUserCells) {
        SCOPED_TRACE(std::string(row.typed) + " at DF " + (row.DF ? std::to_string(*row.DF) : "inf"));
        model.setUserPc(ReadTablePc(row.typed));
        model.setDecimals(3);
        EXPECT_EQ(Cell(model, RowOf(row.DF), 11).toStdString(), row.threeDecimals);
        model.setDecimals(6);
        EXPECT_EQ(Cell(model, RowOf(row.DF), 11).toStdString(), row.sixDecimals);
    }
}

// No cell of the user's column throws for these texts, whatever a view asks.
TEST(CriticalValuesModel, UsersColumnNeverThrows)
{
    CriticalValuesModel model;
    for (const UserCellRow& row : kUserCells) {
        SCOPED_TRACE(row.typed);
        model.setUserPc(ReadTablePc(row.typed));
        for (int r = 0; r < model.rowCount(); ++r) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole)})
                EXPECT_NO_THROW(model.data(model.index(r, 11), role)) << "DF row " << r;
        }
        EXPECT_NO_THROW(model.headerData(11, Qt::Horizontal));
    }
}

TEST(CriticalValuesModel, SaysWhyACellHasNoValue)
{
    CriticalValuesModel model;
    model.setUserPc(ReadTablePc("1e-310"));
    EXPECT_EQ(Cell(model, 0, 11), "–");
    EXPECT_EQ(Cell(model, 0, 11, Qt::AccessibleTextRole).toStdString(),
              "DF 1, Pc (%) field, 1-tail α 1 - 1E-312, Pc 1E-310%: none, the t is too large for the calculator");
}

// The header's lines from the typed digits, never rounded to "α 0" or "Pc 100%".
TEST(CriticalValuesModel, UsersColumnIsNamedByItsTypedDigits)
{
    const struct {
        const char* typed;
        const char* lines;
    } rows[] = {
        {"99.99999999999999",
         "Pc (%) field\n1-tail α 0.0000000000000001\n2-tail α 0.0000000000000002\nconf. 99.99999999999998%\n"
         "Pc 99.99999999999999%"},
        {"99.9999999", "Pc (%) field\n1-tail α 0.000000001\n2-tail α 0.000000002\nconf. 99.9999998%\nPc 99.9999999%"},
        {"1e-15", "Pc (%) field\n1-tail α 0.99999999999999999\n2-tail α –\nconf. –\nPc 0.000000000000001%"},
        {"1e-300", "Pc (%) field\n1-tail α 1 - 1E-302\n2-tail α –\nconf. –\nPc 1E-300%"},
        {"50", "Pc (%) field\n1-tail α 0.5\n2-tail α 1\nconf. 0%\nPc 50%"},
    };
    CriticalValuesModel model;
    for (const auto& [typed, lines] : rows) {
        model.setUserPc(ReadTablePc(typed));
        EXPECT_EQ(Header(model, 11).toStdString(), lines);
    }
}

TEST(CriticalValuesModel, MarksTheDFFieldsRowForTheEyeAndAScreenReader)
{
    CriticalValuesModel model;
    model.setCurrentDF(15);
    ASSERT_EQ(model.currentRow(), kDF15);
    EXPECT_EQ(model.headerData(kDF15, Qt::Vertical).toString(), "► DF 15");
    EXPECT_EQ(model.headerData(kDF15, Qt::Vertical, Qt::AccessibleTextRole).toString(), "DF 15, current");
    EXPECT_TRUE(qvariant_cast<QFont>(model.data(model.index(kDF15, 3), Qt::FontRole)).bold());
    EXPECT_EQ(Cell(model, kDF15, 5, Qt::AccessibleTextRole), "DF 15, 1-tail α 0.025, Pc 97.5%: 2.131, current");
    EXPECT_EQ(Cell(model, 15, 5, Qt::AccessibleTextRole), "DF 16, 1-tail α 0.025, Pc 97.5%: 2.120");
    EXPECT_FALSE(model.data(model.index(15, 3), Qt::FontRole).isValid());

    for (const std::optional<int> none : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2001)}) {
        model.setCurrentDF(none);
        EXPECT_EQ(model.currentRow(), std::nullopt);
        EXPECT_EQ(model.headerData(kDF15, Qt::Vertical).toString(), "DF 15");
    }
}

// The header's four lines stay one field, quoted as CSV quotes a field with
// line breaks; fields part by "," or, where the decimal separator is a comma,
// by ";". Plain ASCII, so that no reader guesses an encoding: "alpha",
// "Inf" for the normal row, "-" for a dash and for a minus, and an empty
// field for a cell without a value.
TEST(CriticalValuesModel, CsvIsReadAsATableInEitherLocale)
{
    constexpr int kHeaderLines = 1 + 3 * 11 + 4;  // three line breaks inside each header, four in the user's
    CriticalValuesModel model;
    model.setUserPc(ReadTablePc("97.5"));
    {
        const QString csv = TableAsCsv(model);
        const QStringList lines = csv.split('\n');
        ASSERT_EQ(lines.size(), kHeaderLines + 2001 + 1) << "the header, the rows, after the last line feed";
        EXPECT_EQ(lines[0].toStdString(), "DF,\"1-tail alpha 0.25");
        EXPECT_EQ(lines[3].toStdString(), "Pc 75%\",\"1-tail alpha 0.2");
        EXPECT_EQ(lines[kHeaderLines + kDF15].toStdString(),
                  "15,0.691,0.866,1.074,1.341,1.753,2.131,2.602,2.947,3.286,3.733,4.073,2.131");
        EXPECT_EQ(lines[kHeaderLines + 2000].toStdString(),
                  "Inf,0.674,0.842,1.036,1.282,1.645,1.960,2.326,2.576,2.807,3.090,3.291,1.960");
        EXPECT_EQ(lines.last(), "");
        EXPECT_TRUE(std::all_of(csv.begin(), csv.end(), [](QChar c) { return c.unicode() < 128; }));
    }
    model.setUserPc(ReadTablePc("1e-310"));
    {
        const QString csv = TableAsCsv(model);
        EXPECT_TRUE(std::all_of(csv.begin(), csv.end(), [](QChar c) { return c.unicode() < 128; }));
        const QStringList lines = csv.split('\n');
        EXPECT_EQ(lines[kHeaderLines - 4].toStdString(), "1-tail alpha 1 - 1E-312");
        EXPECT_EQ(lines[kHeaderLines - 3].toStdString(), "2-tail alpha -");
        EXPECT_EQ(lines[kHeaderLines].toStdString(), "1,1.000,1.376,1.963,3.078,6.314,12.706,31.821,63.657,127.321,"
                                                     "318.309,636.619,")
            << "the cell whose t a double cannot hold is empty";
        EXPECT_EQ(lines[kHeaderLines + 1].toStdString(), "2,0.816,1.061,1.386,1.886,2.920,4.303,6.965,9.925,14.089,"
                                                         "22.327,31.599,-7.071E+155");
    }
    model.setUserPc(ReadTablePc("97.5"));
    const ScopedDecimalSeparator comma(',');
    const QStringList lines = TableAsCsv(model).split('\n');
    EXPECT_EQ(lines[0].toStdString(), "DF;\"1-tail alpha 0,25");
    EXPECT_EQ(lines[kHeaderLines + kDF15].toStdString(),
              "15;0,691;0,866;1,074;1,341;1,753;2,131;2,602;2,947;3,286;3,733;4,073;2,131");
}

TEST(CriticalValuesModel, QuotesAFieldWithTheSeparatorOrAQuote)
{
    const CriticalValuesModel model;
    const ScopedDecimalSeparator comma(',');
    const QString text =
        DelimitedText(model, {0}, {0}, QLatin1Char(','), Spelling::AsShown, [](int, int) { return true; });
    EXPECT_EQ(text.toStdString(), "DF,\"1-tail α 0,25\n2-tail α 0,5\nconf. 50%\nPc 75%\"\n1,\"1,000\"\n");
}

}  // namespace
