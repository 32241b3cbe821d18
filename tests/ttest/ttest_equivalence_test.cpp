// Equivalence (TOST) in the t-test window: the choice and its fields, the
// rows in each test's column against published results, the sentence by
// its outcome, the copies, and bounds that cannot be tested.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "desktop/summary_field.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;

// In the order of the table, which one test compares directly; a new or moved row has to be
// entered here at the same place.
const QStringList kTostLabels = {"TOST t lower", "TOST p lower",  "TOST t upper",  "TOST p upper",
                                 "TOST p",       "TOST CI lower", "TOST CI upper", "equivalent"};

// Adds the typing of bounds, the sleep data with raw bounds of ±0.5, and a reading of the
// equivalence rows. The cases with bounds in d build on it as well.
class TTestEquivalence : public TTestWindowFixture {
protected:
    // The units come first: while equivalence is off the two fields are hidden. Both bounds are
    // typed anew, replacing what stood there.
    void bounds(const char* units, const QString& lower, const QString& upper)
    {
        chooseItem(window.equivalence(), units);
        typeAll({{Field::LowerBound, lower}, {Field::UpperBound, upper}});
    }

    void sleepWelch(const char* alternative = "Two-sided")
    {
        choose("Two independent samples", "Data", alternative);
        paste(1, kSleepGroup1);
        paste(2, kSleepGroup2);
        bounds("Bounds as difference", QStringLiteral("-0.5"), QStringLiteral("0.5"));
        waitForResults();
    }

    // Joins each row's cells into one string, so that one comparison covers the eight rows in both
    // columns. A missing row stays in the list as an empty string and does not shift the others.
    QStringList tostRows() const
    {
        QStringList shown;
        for (const QString& label : kTostLabels)
            shown.append(row(label).join(QLatin1Char('|')));
        return shown;
    }

    static QString clipboardText() { return QApplication::clipboard()->text(); }
};

TEST_F(TTestEquivalence, IsOffAtFirstWithTheBoundsHidden)
{
    EXPECT_EQ(window.equivalence()->accessibleName(), QStringLiteral("Equivalence"));
    // The items are read by index next, so a wrong count ends the test.
    ASSERT_EQ(window.equivalence()->count(), 3);
    EXPECT_EQ(window.equivalence()->itemText(0), QStringLiteral("Off"));
    EXPECT_EQ(window.equivalence()->itemText(1), QStringLiteral("Bounds as difference"));
    EXPECT_EQ(window.equivalence()->itemText(2), QStringLiteral("Bounds as d"));
    EXPECT_EQ(window.equivalence()->currentIndex(), 0);
    EXPECT_TRUE(window.equivalence()->accessibleDescription().contains(QStringLiteral("both bounds")));
    // isVisible is also false for a field in a window that is not on screen; the check after the
    // choice below, where the same field is visible, rules that out.
    EXPECT_FALSE(window.field(Field::LowerBound).edit()->isVisible());
    EXPECT_FALSE(window.field(Field::UpperBound).edit()->isVisible());

    choose("Two independent samples", "Data");
    paste(1, kSleepGroup1);
    paste(2, kSleepGroup2);
    waitForResults();
    // The t row proves that results have arrived, so the missing TOST rows come from the choice
    // being off and not from an empty table.
    ASSERT_FALSE(row(QStringLiteral("t")).isEmpty());
    EXPECT_TRUE(row(QStringLiteral("TOST p")).isEmpty());

    chooseItem(window.equivalence(), "Bounds as d");
    EXPECT_TRUE(window.field(Field::LowerBound).edit()->isVisible());
    EXPECT_EQ(window.field(Field::UpperBound).edit()->accessibleName(), QStringLiteral("Upper bound"));
}

// The rows follow the test's own, each named by the bound it tests, in both
// columns; the sleep data's figures as a commercial program's manual gives
// them, at its digits.
TEST_F(TTestEquivalence, SleepDataRowsInBothColumnsInTheirOrder)
{
    // With a mean difference of -1.58 and a standard error of 0.849, t against the lower bound is
    // (-1.58 + 0.5) / 0.849 = -1.272 and against the upper one (-1.58 - 0.5) / 0.849 = -2.450.
    sleepWelch();
    const QStringList all = labels();
    // Keeps the start of the slice below from going negative.
    ASSERT_GE(all.size(), kTostLabels.size());
    EXPECT_EQ(all.mid(all.size() - kTostLabels.size()), kTostLabels);
    const QStringList lower = row(QStringLiteral("TOST t lower"));
    ASSERT_EQ(lower.size(), 2);
    EXPECT_TRUE(AtDigitsShown(lower[0], "-1.2719"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p lower"))[0], "0.8901"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST t upper"))[0], "-2.4497"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p upper"))[0], "0.01245"));
    // The larger of the two p values, since both bounds must be rejected: 0.8901 against 0.01245.
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p"))[0], "0.8901"));
    // A 90% interval although the window's confidence is 95%: two one-sided tests at 5% each leave
    // 1 - 2 * 0.05.
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST CI lower"))[0], "-3.0534"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST CI upper"))[0], "-0.1066"));
    // The interval from -3.0534 to -0.1066 reaches below -0.5, so equivalence is not shown.
    EXPECT_EQ(row(QStringLiteral("equivalent")), QStringList({"no", "no"}));
    EXPECT_FALSE(row(QStringLiteral("TOST p"))[1].isEmpty()) << "Student's column has its own";
    EXPECT_TRUE(window.equivalenceSDNote()->text().isEmpty()) << "raw bounds use no SD";
}

// TOST tests both bounds whatever the window's alternative.
TEST_F(TTestEquivalence, AlternativeLeavesTheRowsAlone)
{
    sleepWelch();
    // Kept before the change, as the reference for the same rows afterwards.
    const QStringList twoSided = tostRows();
    chooseItem(window.alternative(), "Less");
    // Without the wait the comparison could read the old rows and pass for nothing.
    waitForResults();
    EXPECT_EQ(tostRows(), twoSided);
}

TEST_F(TTestEquivalence, SentenceSaysTheOutcomeAfterTheTestsAndCopiesBoth)
{
    sleepWelch();
    const QString test = QStringLiteral("Welch's t(17.78) = \u22121.86, p = .079, 95% CI [\u22123.37, 0.21], d = "
                                        "\u22120.83, 95% CI [\u22121.74, 0.10], BF\u2081\u2080 = 1.27 (Student's t, "
                                        "equal variances; Cauchy prior, r = 0.707)");
    // Bounds of equal size are written as ±0.5; unequal ones are written as an interval, as
    // further down. The p values are rounded from 0.8901 and 0.01245.
    const QString tost = QStringLiteral("Not shown equivalent within \u00b10.5 (TOST): lower bound t(17.78) = "
                                        "\u22121.27, p = .890; upper bound t(17.78) = \u22122.45, p = .012; 90% CI "
                                        "[\u22123.05, \u22120.11]");
    window.copySentenceButton()->click();
    const QString rank = QStringLiteral("Wilcoxon\u2013Mann\u2013Whitney W = 25.5, p = .069, r_rb = \u22120.49, 95% "
                                        "CI [\u22120.78, \u22120.02]");
    // The order is fixed: the t-test, the rank test, then equivalence, one line each.
    EXPECT_EQ(clipboardText(), test + QLatin1Char('\n') + rank + QLatin1Char('\n') + tost);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasHtml());
    EXPECT_TRUE(copied->html().contains(QStringLiteral("lower bound <i>t</i>(17.78)")));
    QTextDocument formatted;
    formatted.setHtml(window.sentence()->text());
    const QStringList shownLines = formatted.toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shownLines.size(), 3);
    // Only the first and last lines are compared with the plain text: the rank test's subscript in
    // the middle one loses its underscore when the HTML is read back as text.
    EXPECT_EQ(shownLines.front(), test) << "the window shows every sentence, in the copy's order";
    EXPECT_EQ(shownLines.back(), tost);

    // The 90% interval [-3.05, -0.11] lies inside [-4, 1], so the outcome turns to equivalent for
    // the same data.
    typeAll({{Field::LowerBound, QStringLiteral("-4")}, {Field::UpperBound, QStringLiteral("1")}});
    waitForResults();
    window.copySentenceButton()->click();
    // The line break in the pattern checks that the outcome starts its own line.
    EXPECT_TRUE(clipboardText().contains(QStringLiteral("\nEquivalent within [\u22124, 1] (TOST): lower bound")))
        << clipboardText().toStdString();
    EXPECT_EQ(row(QStringLiteral("equivalent")), QStringList({"yes", "yes"}));
}

TEST_F(TTestEquivalence, CopiesHoldEveryRow)
{
    sleepWelch();
    // Both formats are held to the same labels; they may differ in digits but not in rows.
    for (QPushButton* button : {window.copyResultsButton(), window.copyFullPrecisionButton()}) {
        button->click();
        const QStringList lines = clipboardText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList copiedLabels;
        for (const QString& line : lines)
            copiedLabels.append(line.section(QLatin1Char('\t'), 0, 0));
        for (const QString& label : kTostLabels)
            EXPECT_TRUE(copiedLabels.contains(label)) << label.toStdString() << " in " << button->text().toStdString();
    }
}

// Published examples from summary figures with bounds in d, each made raw
// through its design's SD, which the window names.
struct DBoundsCase {
    const char* name;
    const char* source;
    const char* design;
    // Typed in this order, after the design has been chosen.
    std::vector<std::pair<Field, QString>> figures;
    // The size without its sign; the test puts a minus before it for the lower bound.
    QString bound;
    const char* lowerT;
    const char* lowerP;
    const char* upperT;
    const char* upperP;
    const char* ciLower;
    const char* ciUpper;
    // A part of the window's note that tells which SD turns d into raw units.
    const char* SDNamed;
    const char* sentenceStart;
};

// One sample: 0.3 * 1.2 = 0.36 raw, the standard error is 1.2 / 10 = 0.12, so t is (0.04 + 0.36) /
// 0.12 = 3.3333 and (0.04 - 0.36) / 0.12 = -2.6667. Welch: the SD is the root of the mean
// variance, sqrt((0.95^2 + 0.83^2) / 2) = 0.89202, and 0.43 * 0.89202 = 0.383569, the raw bound in
// the sentence.
const DBoundsCase kDBoundsCases[] = {
    {"OneSample",
     "TOSTER: 0.54 against 0.5, SD 1.2, n 100, d ±0.3",
     "One sample",
     {{Field::Group1N, "100"}, {Field::Group1Mean, "0.54"}, {Field::Group1Spread, "1.2"}, {Field::TestValue, "0.5"}},
     "0.3",
     "3.3333",
     "0.000604",
     "-2.6667",
     "0.004475",
     "-0.15925",
     "0.23925",
     "the sample's SD",
     "Equivalent within d \u00b10.3 (\u00b10.36) (TOST)"},
    {"Welch",
     "TOSTER: 5.25 and 5.22, SDs 0.95 and 0.83, n 95 and 89, d ±0.43",
     "Two independent samples",
     {{Field::Group1N, "95"},
      {Field::Group1Mean, "5.25"},
      {Field::Group1Spread, "0.95"},
      {Field::Group2N, "89"},
      {Field::Group2Mean, "5.22"},
      {Field::Group2Spread, "0.83"}},
     "0.43",
     "3.1497",
     "0.000956",
     "-2.6928",
     "0.003876",
     "-0.18708",
     "0.24708",
     "Welch: bounds in d_av",
     "Equivalent within d_av \u00b10.43 (\u00b10.383569) (TOST)"},
};

// Inherits the typing of bounds and the clipboard reader; as the fixture is already a Test, only
// the parameter's interface is added.
class DBounds : public TTestEquivalence, public testing::WithParamInterface<DBoundsCase> {};

TEST_P(DBounds, GiveThePublishedFiguresAndNameTheirSD)
{
    const DBoundsCase& example = GetParam();
    choose(example.design, "Summary figures");
    typeAll(example.figures);
    bounds("Bounds as d", QStringLiteral("-") + example.bound, example.bound);
    waitForResults();
    // Column 0 is the sample's only column or, with two groups, Welch's. A missing row reads as an
    // empty string through value().
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST t lower")).value(0), example.lowerT));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p lower")).value(0), example.lowerP));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST t upper")).value(0), example.upperT));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p upper")).value(0), example.upperP));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST CI lower")).value(0), example.ciLower));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST CI upper")).value(0), example.ciUpper));
    EXPECT_TRUE(window.equivalenceSDNote()->text().contains(QString::fromUtf8(example.SDNamed)))
        << window.equivalenceSDNote()->text().toStdString();
    window.copySentenceButton()->click();
    // The sentence gives the bound twice, in d as typed and in raw units, so this also checks the
    // conversion.
    EXPECT_TRUE(clipboardText().contains(QString::fromUtf8(example.sentenceStart))) << clipboardText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(TTestEquivalence, DBounds, testing::ValuesIn(kDBoundsCases),
                         [](const testing::TestParamInfo<DBoundsCase>& example) {
                             return std::string(example.param.name);
                         });

// TOSTER's paired example from both columns' SDs and r, bounds in d_z.
TEST_F(TTestEquivalence, PairedBoundsInDzFromBothSDsAndR)
{
    choose("Paired", "Summary figures");
    // Has to be chosen before typing, since the two SDs and r belong to this way of entering
    // pairs.
    chooseItem(window.pairedFigures(), "Both SDs and r");
    // The SD of the differences is sqrt(1.17^2 + 1.29^2 - 2 * 0.75 * 1.17 * 1.29) = 0.87696 and
    // the standard error 0.87696 / sqrt(65) = 0.10877. The raw bound is 0.4 * 0.87696 = 0.35078,
    // so t is (0.08 + 0.35078) / 0.10877 = 3.9604 for the lower bound.
    typeAll({{Field::Pairs, "65"},
             {Field::DifferencesMean, "0.08"},
             {Field::Group1Spread, "1.17"},
             {Field::Group2Spread, "1.29"},
             {Field::Correlation, "0.75"}});
    bounds("Bounds as d", QStringLiteral("-0.4"), QStringLiteral("0.4"));
    waitForResults();
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST t lower")).value(0), "3.9604"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST t upper")).value(0), "-2.4894"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST p upper")).value(0), "0.007702"));
    EXPECT_TRUE(AtDigitsShown(row(QStringLiteral("TOST CI lower")).value(0), "-0.10154"));
    EXPECT_TRUE(window.equivalenceSDNote()->text().contains(QStringLiteral("SD of the differences")));
}

// Bounds that cannot be tested are said beside their field; the test's own
// results stay, and what was typed is kept.
TEST_F(TTestEquivalence, BoundsThatCannotBeTestedAreSaid)
{
    sleepWelch();
    // Bounds in reverse, bounds that are equal and so leave no range between them, and a number
    // beyond a double's largest, about 1.8e308. Each message belongs to the field named in its
    // case.
    const struct {
        const char* lower;
        const char* upper;
        Field field;
        const char* message;
    } cases[] = {
        {"0.5", "-0.5", Field::UpperBound, "Must be above the lower bound"},
        {"0.5", "0.5", Field::UpperBound, "Must be above the lower bound"},
        {"-1e400", "0.5", Field::LowerBound, "Not a finite number"},
    };
    // The cases run in one window, so each message has to replace what the case before left.
    for (const auto& bad : cases) {
        typeAll({{Field::LowerBound, bad.lower}, {Field::UpperBound, bad.upper}});
        waitForResults();
        EXPECT_EQ(window.field(bad.field).message()->text(), QString::fromUtf8(bad.message)) << bad.lower;
        EXPECT_TRUE(row(QStringLiteral("TOST p")).isEmpty()) << bad.lower;
        EXPECT_FALSE(row(QStringLiteral("t")).isEmpty()) << bad.lower;
        EXPECT_EQ(window.field(Field::LowerBound).edit()->text(), QString::fromUtf8(bad.lower));
    }
    // At 40% each one-sided test would run at 60%, and the interval of 1 - 2 * 0.6 would be below
    // zero; it is exactly empty at 50%.
    type(Field::Confidence, QStringLiteral("40"));
    // Valid bounds again, so that the confidence is the only thing left to complain about.
    typeAll({{Field::LowerBound, "-0.5"}, {Field::UpperBound, "0.5"}});
    waitForResults();
    EXPECT_EQ(window.field(Field::Confidence).message()->text(),
              QStringLiteral("Equivalence needs a confidence above 50%"));

    // Back to a valid confidence, or its message would stand in the way of the next case.
    type(Field::Confidence, QStringLiteral("95"));
    // Each bound is a finite number and passes as typed. It is the product with the SD of 1e10
    // entered below, 1e310, that no longer fits in a double.
    bounds("Bounds as d", QStringLiteral("-1e300"), QStringLiteral("1e300"));
    choose("Two independent samples", "Summary figures");
    typeAll({{Field::Group1N, "10"},
             {Field::Group1Mean, "0"},
             {Field::Group1Spread, "1e10"},
             {Field::Group2N, "10"},
             {Field::Group2Mean, "0"},
             {Field::Group2Spread, "1e10"}});
    waitForResults();
    // Said in the window's general message and not beside a field, since it takes the bound and
    // the SD together to go too far.
    EXPECT_TRUE(window.message()->text().contains(QStringLiteral("A bound in d times the SD is too large")))
        << window.message()->text().toStdString();
}

}  // namespace
