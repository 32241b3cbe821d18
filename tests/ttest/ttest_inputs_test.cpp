// What the t-test window takes: data and figures giving the same results,
// a block of two columns pasted into both boxes, and the messages for what
// it cannot take, beside the field, with nothing typed changed.

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <map>

#include "desktop/summary_field.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;

// The full-precision copy's rows: label to its first value.
std::map<QString, QString> FullPrecisionRows(TTestWindow& window)
{
    window.copyFullPrecisionButton()->click();
    std::map<QString, QString> rows;
    for (const QString& line : QApplication::clipboard()->text().split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() >= 2 && !cells[0].isEmpty())
            rows[cells[0]] = cells[1];
    }
    return rows;
}

struct SameResultsCase {
    const char* design;
    const char* groupPrefix;                             // whose n, mean and SD the figures are
    std::vector<std::pair<Field, const char*>> figures;  // field, the row it is typed from
};

class SummaryAndData : public TTestWindowFixture, public testing::WithParamInterface<SameResultsCase> {};

// The figures that the data give, typed at full precision, give the results
// that the data gave, to every digit shown.
TEST_P(SummaryAndData, GiveTheSameResults)
{
    const SameResultsCase& same = GetParam();
    choose(same.design, "Data");
    paste(1, kSleepGroup1);
    paste(2, kSleepGroup2);
    waitForResults();
    const QStringList fromData = labels();
    ASSERT_FALSE(fromData.isEmpty());
    std::map<QString, QStringList> shown;
    for (const QString& label : fromData)
        shown[label] = row(label);
    const std::map<QString, QString> accurate = FullPrecisionRows(window);

    choose(same.design, "Summary figures");
    for (const auto& [field, from] : same.figures)
        type(field, accurate.at(QString::fromUtf8(from)));
    waitForResults();
    EXPECT_EQ(window.message()->text(), "");
    for (const QString& label : labels()) {
        if (label.startsWith(QLatin1String("Group")))
            continue;  // the summary path knows no names but the groups' numbers
        SCOPED_TRACE(label.toStdString());
        EXPECT_EQ(row(label), shown[label]);
    }
    EXPECT_TRUE(shown.count(QStringLiteral("t")));
}

const SameResultsCase kSameResultsCases[] = {
    {"One sample",
     "Group 1",
     {{Field::Group1N, "Group 1 n"}, {Field::Group1Mean, "Group 1 mean"}, {Field::Group1Spread, "Group 1 SD"}}},
    {"Paired",
     "differences",
     {{Field::Pairs, "differences n"},
      {Field::DifferencesMean, "differences mean"},
      {Field::DifferencesSD, "differences SD"}}},
    {"Two independent samples",
     "Group 1",
     {{Field::Group1N, "Group 1 n"},
      {Field::Group1Mean, "Group 1 mean"},
      {Field::Group1Spread, "Group 1 SD"},
      {Field::Group2N, "Group 2 n"},
      {Field::Group2Mean, "Group 2 mean"},
      {Field::Group2Spread, "Group 2 SD"}}},
};

INSTANTIATE_TEST_SUITE_P(Designs, SummaryAndData, testing::ValuesIn(kSameResultsCases),
                         [](const testing::TestParamInfo<SameResultsCase>& one) {
                             return QString::fromUtf8(one.param.design).remove(QLatin1Char(' ')).toStdString();
                         });

using TTestInputs = TTestWindowFixture;

// Keys as the window system gives them: to whichever control has the focus,
// the box or the editor of its cell.
void TypeIntoFocus(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

QStringList BoxLines(const DataColumnModel* cells)
{
    QStringList all;
    for (int line = 0; line < cells->lineCount(); ++line)
        all.append(QString::fromStdString(std::string(cells->line(line))));
    return all;
}

// A block copied from two columns of a spreadsheet, their names above them,
// fills both boxes; the results use the names.
TEST_F(TTestInputs, TwoColumnsPastedIntoTheFirstBoxFillBoth)
{
    choose("Paired", "Data");
    const QString block =
        QStringLiteral("drug A\tdrug B\r\n0.7\t1.9\r\n-1.6\t0.8\r\n-0.2\t\r\nNA\t0.1\r\n3.7\t5.5\r\n");
    paste(1, block);
    waitForResults();
    const auto lines = [&](int group) { return BoxLines(window.dataBox(group)->cells()); };
    EXPECT_EQ(lines(1), (QStringList{"drug A", "0.7", "-1.6", "-0.2", "NA", "3.7"}));
    EXPECT_EQ(lines(2), (QStringList{"drug B", "1.9", "0.8", "", "0.1", "5.5"}));
    EXPECT_EQ(window.message()->text(),
              "Line 5: no value in group 1, pair left out\nLine 4: no value in group 2, pair left out");
    EXPECT_FALSE(row("drug A n").isEmpty()) << "the names in the results";
    EXPECT_EQ(row("differences n"), QStringList{"3"});
}

// A block of two columns in a box that keeps one: the first is used, and the
// message says the second is not.
TEST_F(TTestInputs, ASecondColumnInABoxOfOneIsSaidToBeLeftOut)
{
    const QString block = QStringLiteral("A\tB\n1\t2\n3\t5\n4\t4\n");
    choose("Two independent samples", "Data");
    paste(2, block);
    paste(1, QStringLiteral("7\n8\n9\n"));
    waitForResults();
    EXPECT_EQ(window.message()->text(), "Group 2: its second column left out");
    EXPECT_EQ(row("A mean").value(0), "2.6667") << "the first column";

    choose("One sample", "Data");
    paste(1, block);
    waitForResults();
    EXPECT_EQ(window.message()->text(), "Group 1: its second column left out");
    EXPECT_EQ(row("A n"), (QStringList{"3"}));
}

// Typed as in a spreadsheet's column: Enter ends a value and goes down, the
// empty last row takes the next one, Delete empties the selected cells.
TEST_F(TTestInputs, ValuesTypedIntoABoxGoDownItsRows)
{
    choose("One sample", "Data");
    DataBox* box = window.dataBox(1);
    box->setFocus();
    box->setCurrentIndex(box->model()->index(0, 0));
    for (const char* value : {"2.5", "3.5", "4"}) {
        TypeIntoFocus(QString::fromLatin1(value));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The cell's editor commits its value once the event loop turns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }))
            << "the edit of " << value << " did not end";
    }
    EXPECT_EQ(BoxLines(box->cells()), (QStringList{"2.5", "3.5", "4"}));
    EXPECT_EQ(box->currentIndex().row(), 3) << "on the empty row for the next value";
    waitForResults();
    EXPECT_EQ(row("Group 1 mean"), QStringList{"3.3333"});

    box->setCurrentIndex(box->model()->index(1, 0));
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(BoxLines(box->cells()), (QStringList{"2.5", "", "4"}));
    box->setCurrentIndex(box->model()->index(2, 0));
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(BoxLines(box->cells()), (QStringList{"2.5"})) << "no empty lines at the end";
    waitForResults();
    EXPECT_EQ(window.message()->text(), "Group 1: n must be 2 or more");
}

// Pasted lower down, a block of two columns keeps its rows side by side
// although the second box was shorter.
TEST_F(TTestInputs, TwoColumnsPastedBelowAShorterSecondBoxStaySideBySide)
{
    choose("Paired", "Data");
    paste(1, QStringLiteral("1\n2\n3\n4\n"));
    paste(2, QStringLiteral("5\n"));
    DataBox* box = window.dataBox(1);
    box->setFocus();
    box->setCurrentIndex(box->model()->index(4, 0));
    paste(1, QStringLiteral("7\t8\n9\t10\n"));
    EXPECT_EQ(BoxLines(window.dataBox(1)->cells()), (QStringList{"1", "2", "3", "4", "7", "9"}));
    EXPECT_EQ(BoxLines(window.dataBox(2)->cells()), (QStringList{"5", "", "", "", "8", "10"}));
}

// With SE chosen, the paired figures' choice names what its fields then take.
TEST_F(TTestInputs, PairedFiguresChoiceNamesTheChosenSpread)
{
    choose("Paired", "Summary figures");
    const auto items = [&] {
        return QStringList{window.pairedFigures()->itemText(0), window.pairedFigures()->itemText(1)};
    };
    EXPECT_EQ(items(), (QStringList{"SD of the differences", "Both SDs and r"}));
    chooseItem(window.spread(), "SE");
    EXPECT_EQ(items(), (QStringList{"SE of the differences", "Both SEs and r"}));
    chooseItem(window.spread(), "SD");
    EXPECT_EQ(items(), (QStringList{"SD of the differences", "Both SDs and r"}));
}

struct BadFigure {
    const char* why;
    const char* design;
    Field field;
    const char* typed;
    const char* message;
};

class BadFigures : public TTestWindowFixture, public testing::WithParamInterface<BadFigure> {};

TEST_P(BadFigures, SayWhyBesideTheFieldAndComputeNothing)
{
    const BadFigure& bad = GetParam();
    choose(bad.design, "Summary figures");
    // Valid figures in every field, of which the test spoils one.
    chooseItem(window.pairedFigures(), "Both SDs and r");
    typeAll({{Field::Group1N, "10"},
             {Field::Group1Mean, "1.5"},
             {Field::Group1Spread, "2"},
             {Field::Group2N, "12"},
             {Field::Group2Mean, "2.5"},
             {Field::Group2Spread, "3"},
             {Field::Pairs, "10"},
             {Field::DifferencesMean, "-1"},
             {Field::Correlation, "0.5"}});
    waitForResults();
    ASSERT_FALSE(labels().isEmpty()) << "the valid figures give results";

    type(bad.field, QString::fromUtf8(bad.typed));
    waitForResults();
    const SummaryField& field = window.field(bad.field);
    EXPECT_EQ(field.message()->text(), bad.message);
    EXPECT_EQ(field.edit()->accessibleDescription(), bad.message);
    EXPECT_EQ(field.edit()->text(), bad.typed) << "what was typed stays";
    EXPECT_TRUE(labels().isEmpty()) << "nothing computed";
    EXPECT_FALSE(window.copyResultsButton()->isEnabled());
    EXPECT_FALSE(window.testInMainButton()->isEnabled());
}

const BadFigure kBadFigures[] = {
    {"one value", "Two independent samples", Field::Group1N, "1", "n must be 2 or more"},
    {"a fraction of a value", "Two independent samples", Field::Group2N, "2.5", "n must be a whole number"},
    {"no spread", "One sample", Field::Group1Spread, "0", "SD must be above 0"},
    {"a negative spread", "One sample", Field::Group1Spread, "-1", "SD must be above 0"},
    {"letters", "Two independent samples", Field::Group2Mean, "abc", "Not a number"},
    {"beyond a double", "One sample", Field::Group1Mean, "1e400", "Not a finite number"},
    {"a certainty", "Two independent samples", Field::Confidence, "100", "Must be above 0 and below 100"},
    {"no confidence", "Paired", Field::Confidence, "0", "Must be above 0 and below 100"},
    {"a confidence below a double", "One sample", Field::Confidence, "1e-400",
     "Too close to 0 or 100 for the calculator"},
    {"letters for the confidence", "Paired", Field::Confidence, "ninety", "Not a number"},
    {"a correlation beyond 1", "Paired", Field::Correlation, "1.5", "r must be from -1 to 1"},
    {"one pair", "Paired", Field::Pairs, "1", "n must be 2 or more"},
    {"letters for the test value", "One sample", Field::TestValue, "x", "Not a number"},
};

INSTANTIATE_TEST_SUITE_P(
    Fields, BadFigures, testing::ValuesIn(kBadFigures), [](const testing::TestParamInfo<BadFigure>& one) {
        return QString::fromUtf8(one.param.why).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

struct BadData {
    const char* why;
    const char* design;
    const char* group1;
    const char* group2;
    const char* message;
};

class BadDataText : public TTestWindowFixture, public testing::WithParamInterface<BadData> {};

TEST_P(BadDataText, SaysWhatAndWhereAndKeepsTheBoxAsPasted)
{
    const BadData& bad = GetParam();
    choose(bad.design, "Data");
    paste(1, QString::fromUtf8(bad.group1));
    if (bad.group2)
        paste(2, QString::fromUtf8(bad.group2));
    waitForResults();
    EXPECT_EQ(window.message()->text(), bad.message);
    EXPECT_TRUE(labels().isEmpty()) << "nothing computed";
    EXPECT_EQ(window.dataBox(1)->cells()->text(), bad.group1) << "nothing pasted is changed";
}

const BadData kBadData[] = {
    {"letters on line 7", "Two independent samples", kSleepGroup1, "1.9\n0.8\n1.1\n0.1\n-0.1\n4.4\nabc\n1.6\n",
     "Group 2, line 7: 'abc' is not a number"},
    // A first line that is no word is refused as a later line is, never
    // taken for a name (which would pair each value with the next line's).
    {"thousands parted by a no break space on line 1", "Paired", "1\n2\n3\n", "1\u00a0000\n2\n3\n",
     "Group 2, line 1: '1\u00a0000' is not a number"},
    {"a comma between thousands on line 1", "Paired", "1\n2\n3\n", "1,000\n2\n3\n",
     "Group 2, line 1: '1,000' is not a number"},
    {"a full width digit on line 1", "Paired", "1\n2\n3\n", "\uff11\n2\n3\n",
     "Group 2, line 1: '\uff11' is not a number"},
    {"NaN on line 1", "Paired", "1\n2\n3\n", "NaN\n2\n3\n", "Group 2, line 1: 'NaN' is not a finite number"},
    {"inf on line 1", "Paired", "inf\n2\n3\n", "1\n2\n3\n", "Group 1, line 1: 'inf' is not a finite number"},
    {"every value equal", "One sample", "5.2\n5.2\n5.2\n", nullptr, "t is undefined: the standard deviation is 0"},
    {"an SD beyond the largest double", "One sample", "1e308\n-1e308\n1e308\n", nullptr,
     "A result is too large for the calculator (beyond 1.8e308)"},
};

INSTANTIATE_TEST_SUITE_P(
    Data, BadDataText, testing::ValuesIn(kBadData), [](const testing::TestParamInfo<BadData>& one) {
        return QString::fromUtf8(one.param.why).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

}  // namespace

namespace {

// Empty boxes give nothing to show and nothing to say.
TEST_F(TTestWindowFixture, EmptyBoxesSayNothing)
{
    choose("Two independent samples", "Data");
    waitForResults();
    EXPECT_EQ(window.message()->text(), "");
}

}  // namespace
