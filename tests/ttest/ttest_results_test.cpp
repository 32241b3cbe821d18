// The t-test window's results against reference values, at the digits the
// reference shows, through the window: data pasted or figures typed, the
// results read back as shown.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <ostream>

#include "desktop/summary_field.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;

// Drives the window as a user would, by pasting, typing, choosing and pressing keys, and reads
// back its rows, messages, sentence and clipboard. The largest part is a table of reference cases
// run by one parameterised test, which picks data or summary figures by whether a case has text
// for group 1. Further tests cover what the table cannot: the digits of the full-precision copy,
// an effect size that is undefined, and confidence levels so near 0 or 100 that a double loses
// them. In each, the inputs go in first and waitForResults comes before anything is read.
const char* const kCarsAutomatic = "21.4\n18.7\n18.1\n14.3\n24.4\n22.8\n19.2\n17.8\n16.4\n17.3\n15.2\n10.4\n10.4\n14."
                                   "7\n21.5\n15.5\n15.2\n13.3\n19.2\n";
// The two lists are of unequal length, 19 and 13 values, so a mix-up of the groups' sizes would
// show in the effect sizes and limits. Adjacent literals join, so the break in the list above
// falls inside one value, 14.7.
const char* const kCarsManual = "21.0\n21.0\n22.8\n32.4\n30.4\n33.9\n27.3\n26.0\n30.4\n15.8\n19.7\n15.0\n21.4\n";

struct Expected {
    int column;  // 0: the only one, or Welch's; 1: Student's
    const char* label;
    // Text and not a double, because the digits written set how closely the cell is compared: the
    // closing 0 of 0.03970 counts. It also lets a limit be the infinity sign.
    const char* reference;
};

struct ReferenceCase {
    const char* name;
    const char* source;
    const char* design;
    const char* alternative;
    const char* group1;  // data; nullptr for summary figures
    const char* group2;
    // Typed in data cases as well, where they hold the test value that goes with the pasted
    // columns.
    std::vector<std::pair<Field, QString>> figures;
    std::vector<Expected> expected;
    // Last and with a default, so that the other cases can leave it out of their braces.
    bool bothSDsAndR = false;  // paired figures: the columns' SDs and r
};

// A test value moves t but not the difference or its interval: Welch's standard error is 1.58 /
// 1.8608 = 0.8491, so against 1 t is (-1.58 - 1) / 0.8491 = -3.0385 while the difference stays
// -1.5800. From both SDs and r, the SD of the differences is the root of 3.2006 + 4.0090 - 2 *
// 0.79517 * 1.78901 * 2.00225 = 1.5129, which is 1.2300.
const ReferenceCase kReferenceCases[] = {
    {"SleepWelch",
     "R 4.2: t.test(extra ~ group, data = sleep)",
     "Two independent samples",
     "Two-sided",
     kSleepGroup1,
     kSleepGroup2,
     {},
     {{0, "t", "-1.8608"},
      {0, "DF", "17.776"},
      {0, "p", "0.07939"},
      {0, "CI lower", "-3.3655"},
      {0, "CI upper", "0.2055"},
      {1, "DF", "18"},
      {1, "p", "0.07919"},
      {1, "CI lower", "-3.3639"},
      {1, "CI upper", "0.2039"}}},
    {"SleepPaired",
     "R 4.2: t.test(sleep$extra[1:10], sleep$extra[11:20], paired = TRUE)",
     "Paired",
     "Two-sided",
     kSleepGroup1,
     kSleepGroup2,
     {},
     {{0, "t", "-4.0621"},
      {0, "DF", "9"},
      {0, "p", "0.002833"},
      {0, "CI lower", "-2.4599"},
      {0, "CI upper", "-0.7001"}}},
    {"SleepWelchAgainstATestValue",
     "R 4.2: t.test(extra ~ group, data = sleep, mu = 1); the estimate's difference",
     "Two independent samples",
     "Two-sided",
     kSleepGroup1,
     kSleepGroup2,
     {{Field::TestValue, "1"}},
     {{0, "t", "-3.0385"},
      {0, "p", "0.007141"},
      {0, "mean difference", "-1.5800"},
      {0, "CI lower", "-3.3655"},
      {0, "CI upper", "0.2055"},
      {1, "mean difference", "-1.5800"}}},
    {"SleepPairedAgainstATestValue",
     "R 4.2: t.test(sleep$extra[1:10], sleep$extra[11:20], paired = TRUE, mu = -1)",
     "Paired",
     "Two-sided",
     kSleepGroup1,
     kSleepGroup2,
     {{Field::TestValue, "-1"}},
     {{0, "t", "-1.4912"},
      {0, "p", "0.1701"},
      {0, "mean difference", "-1.5800"},
      {0, "CI lower", "-2.4599"},
      {0, "CI upper", "-0.7001"}}},
    {"SleepOneSample",
     "R 4.2: t.test(sleep$extra[1:10])",
     "One sample",
     "Two-sided",
     kSleepGroup1,
     nullptr,
     {},
     {{0, "t", "1.3257"}, {0, "p", "0.2176"}}},
    {"SleepWelchLess",
     "R 4.2: t.test(extra ~ group, data = sleep, alternative = \"less\")",
     "Two independent samples",
     "Less",
     kSleepGroup1,
     kSleepGroup2,
     {},
     {{0, "p", "0.03970"}, {0, "CI lower", "-\u221e"}, {0, "CI upper", "-0.1066"}}},
    {"SleepPairedFromBothSDsAndR",
     "R 4.2: the paired sleep test; the columns' SDs and correlation from sd() and cor()",
     "Paired",
     "Two-sided",
     nullptr,
     nullptr,
     {{Field::Pairs, "10"},
      {Field::DifferencesMean, "-1.58"},
      {Field::Group1Spread, "1.7890096577591625"},
      {Field::Group2Spread, "2.002248735796829"},
      {Field::Correlation, "0.7951702058335778"}},
     {{0, "t", "-4.0621"}, {0, "DF", "9"}, {0, "p", "0.002833"}, {0, "differences SD", "1.2300"}},
     true},
    {"HandbookSummary",
     "a statistics handbook's example of two samples from summary figures",
     "Two independent samples",
     "Two-sided",
     nullptr,
     nullptr,
     {{Field::Group1N, "249"},
      {Field::Group1Mean, "20.14458"},
      {Field::Group1Spread, "6.41470"},
      {Field::Group2N, "79"},
      {Field::Group2Mean, "30.48101"},
      {Field::Group2Spread, "6.10771"}},
     {{1, "t", "-12.6206"}, {1, "DF", "326"}, {0, "t", "-12.9463"}, {0, "DF", "136.875"}, {0, "p", "1.571e-25"}}},
    {"CarsEffectSizes",
     "R 4.2: mtcars mpg by am; effectsize::cohens_d and hedges_g; t.test",
     "Two independent samples",
     "Two-sided",
     kCarsAutomatic,
     kCarsManual,
     {},
     {{0, "d", "-1.478"},
      {0, "d CI lower", "-2.266"},
      {0, "d CI upper", "-0.671"},
      {0, "g", "-1.441"},
      {0, "g CI lower", "-2.209"},
      {0, "g CI upper", "-0.654"},
      {0, "CI lower", "-11.280"},
      {0, "CI upper", "-3.210"}}},
};

class ReferenceRows : public TTestWindowFixture, public testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceRows, ShowTheReferenceAtItsDigits)
{
    const ReferenceCase& reference = GetParam();
    SCOPED_TRACE(reference.source);
    // A null group 1 is what marks a case as summary figures, so a data case must fill group 1
    // even if it has no second group.
    choose(reference.design, reference.group1 ? "Data" : "Summary figures", reference.alternative);
    // These item texts say SD only while SD is the chosen spread; with SE chosen the same items
    // read SE.
    chooseItem(window.pairedFigures(), reference.bothSDsAndR ? "Both SDs and r" : "SD of the differences");
    if (reference.group1)
        paste(1, QString::fromUtf8(reference.group1));
    if (reference.group2)
        paste(2, QString::fromUtf8(reference.group2));
    typeAll(reference.figures);
    waitForResults();
    // Checked before the rows, so that a refused input is reported with its message and not just
    // as missing rows.
    EXPECT_EQ(window.message()->text(), "");
    if (reference.bothSDsAndR) {
        EXPECT_FALSE(labels().contains(QStringLiteral("Group 1 mean"))) << "no column's mean from their difference";
    }
    for (const Expected& expected : reference.expected) {
        SCOPED_TRACE(expected.label);
        const QStringList cells = row(QString::fromUtf8(expected.label));
        // A row needs more cells than the column's index: Student's column 1 asks for at least
        // two. Fatal, as the next line would otherwise read past the end of the list.
        ASSERT_GT(cells.size(), expected.column) << "no such row or column";
        EXPECT_TRUE(AtDigitsShown(cells[expected.column], expected.reference));
    }
}

// The case's name ends the test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(R, ReferenceRows, testing::ValuesIn(kReferenceCases),
                         [](const testing::TestParamInfo<ReferenceCase>& one) { return one.param.name; });

using TTestResults = TTestWindowFixture;

// A library's documented example, n 13, mean 15, variance 87.5 against n 11,
// mean 12, variance 39 (scipy.stats.ttest_ind_from_stats, equal_var=True):
// at full precision, to its thirteen digits.
TEST_F(TTestResults, FullPrecisionCopyHoldsALibrarysThirteenDigits)
{
    choose("Two independent samples", "Summary figures");
    // The example gives variances but the fields take SDs, so the roots are typed to the last
    // digit of a double; a shorter root would spoil the comparison to 1e-12.
    typeAll({{Field::Group1N, "13"},
             {Field::Group1Mean, "15"},
             {Field::Group1Spread, "9.354143466934854"},  // sqrt(87.5)
             {Field::Group2N, "11"},
             {Field::Group2Mean, "12"},
             {Field::Group2Spread, "6.244997998398398"}});  // sqrt(39)
    waitForResults();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Finds a row by its exact label and takes the third cell: the label comes first, then Welch's
    // value, then Student's. Asking for exactly three cells passes over lines of another shape.
    const auto student = [&](const char* label) {
        for (const QString& line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            if (cells.size() == 3 && cells[0] == QLatin1String(label))
                return cells[2].toDouble();
        }
        // NaN is within no distance of a number, so a missing row fails the checks below.
        return std::nan("");
    };
    // The pooled variance is (12 * 87.5 + 10 * 39) / 22 = 65.4545, the standard error sqrt(65.4545
    // * (1/13 + 1/11)) = 3.3144, and t = 3 / 3.3144 = 0.905.
    EXPECT_NEAR(student("t"), 0.9051358093310, 1e-12);
    EXPECT_NEAR(student("p"), 0.3751996797581, 1e-12);
}

// Two pairs: DF 1, where Hedges' correction is undefined. g_z says so
// instead of showing 0 with an interval of zeros; d_z stands.
TEST_F(TTestResults, GAtOneDFIsUndefinedAndSaysWhy)
{
    choose("Paired", "Summary figures");
    // Two pairs give DF = 2 - 1 = 1, where the common form of the correction, 1 - 3 / (4 * DF -
    // 1), comes to 1 - 3/3 = 0 and would turn any g into 0.
    typeAll({{Field::Pairs, "2"}, {Field::DifferencesMean, "5"}, {Field::DifferencesSD, "1"}});
    waitForResults();
    EXPECT_EQ(row(QStringLiteral("g_z")), QStringList{QStringLiteral("\u2013 (undefined at DF 1)")});
    EXPECT_EQ(row(QStringLiteral("g_z CI lower")), QStringList{QStringLiteral("\u2013")});
    EXPECT_EQ(row(QStringLiteral("g_z CI upper")), QStringList{QStringLiteral("\u2013")});
    EXPECT_EQ(row(QStringLiteral("d_z")), QStringList{QStringLiteral("5.000")}) << "mean / SD";
    // An undefined g is explained in its own row and is no error of input, so the window's message
    // stays empty.
    EXPECT_TRUE(window.message()->text().isEmpty()) << window.message()->text().toStdString();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The line breaks at both ends make this a whole line: the label, one value and nothing after
    // it.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\ng_z\tNaN\n")))
        << "scripts read NaN at full precision";
}

struct TypedLevel {
    // Kept as text, since the digits are the point: 99.9999999999999999 read as a double is
    // exactly 100.
    const char* typed;
    const char* alternative;
    // The level as the sentence must write it: no exponent, and a decimal point even where a comma
    // was typed.
    const char* inSentence;
    double alpha;  // planned with
};

// Called by GoogleTest to describe a case in its output. It is found through the type's namespace,
// so it must stay beside TypedLevel; without it a failing case would be listed as raw bytes.
void PrintTo(const TypedLevel& level, std::ostream* out)
{
    *out << level.typed << ' ' << level.alternative;
}

class ConfidenceNearItsEnds : public TTestWindowFixture, public testing::WithParamInterface<TypedLevel> {};

// A level as near 0 or 100 as a double can tell gives results, its α from
// the typed digits for the next study, and its digits in the sentence.
TEST_P(ConfidenceNearItsEnds, GivesResultsWithTheTypedAlpha)
{
    const TypedLevel& level = GetParam();
    choose("One sample", "Summary figures", level.alternative);
    typeAll({{Field::Group1N, "10"},
             {Field::Group1Mean, "3"},
             {Field::Group1Spread, "2"},
             {Field::Confidence, QString::fromUtf8(level.typed)}});
    waitForResults();
    EXPECT_TRUE(window.field(Field::Confidence).message()->text().isEmpty())
        << window.field(Field::Confidence).message()->text().toStdString();
    EXPECT_TRUE(window.message()->text().isEmpty()) << window.message()->text().toStdString();
    // The cells are joined so that one search covers every column of the row.
    for (const QString& label : labels())
        EXPECT_FALSE(row(label).join(QLatin1Char(' ')).contains(QStringLiteral("NaN"))) << label.toStdString();
    EXPECT_TRUE(window.sentence()->text().contains(QString::fromUtf8(level.inSentence)))
        << window.sentence()->text().toStdString();
    // Empty until the signal arrives, which tells a click that planned nothing from one that sent
    // an alpha of 0.
    std::optional<double> planned;
    // The lambda writes to a local by reference, and the connection lasts as long as the window,
    // so the signal must not be sent again once this test's body has ended.
    QObject::connect(&window, &TTestWindow::planNextStudy, [&](const NextStudy& next) { planned = next.alpha; });
    window.planNextStudyButton()->click();
    ASSERT_TRUE(planned.has_value());
    // Exact on purpose. An alpha taken from the level as a double would miss: 1 -
    // 0.9999999999999999 gives about 1.11e-16, not 1e-16, and for the level with two more nines it
    // gives 0.
    EXPECT_EQ(*planned, level.alpha);
}

// Alpha is 1 - level / 100 on one side as on two: 99.99999999999999 falls 1e-14 short of 100,
// which makes 1e-16. At the other end, 1e-20 percent leaves 1 - 1e-22, for which the nearest
// double is 1.
INSTANTIATE_TEST_SUITE_P(Levels, ConfidenceNearItsEnds,
                         testing::Values(TypedLevel{"99.9999999999999999", "Two-sided", "99.9999999999999999% CI [",
                                                    1e-18},
                                         TypedLevel{"99.99999999999999", "Greater", "99.99999999999999% CI [", 1e-16},
                                         TypedLevel{"1e-20", "Less", "0.00000000000000000001% CI [", 1},
                                         TypedLevel{"0,000000000000001", "Greater", "0.000000000000001% CI [", 1}));

}  // namespace
