// The default Bayes factor in the t-test window: its prior choice and field,
// its rows by the alternative's side in the right column, its words in the
// sentence and its full precision in the copies.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "desktop/summary_field.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;
using TTestBayesFactor = TTestWindowFixture;

// The four labels are compared as one list, so a change in their count, order or wording fails
// here. The other tests pick a scale by its label and depend on these words.
TEST_F(TTestBayesFactor, PriorChoiceOffersItsScalesMediumFirst)
{
    QComboBox* prior = window.prior();
    EXPECT_EQ(prior->accessibleName(), "Prior");
    QStringList items;
    for (int i = 0; i < prior->count(); ++i)
        items.append(prior->itemText(i));
    EXPECT_EQ(items, (QStringList{QStringLiteral("Medium (r = \u221a2/2)"), QStringLiteral("Wide (r = 1)"),
                                  QStringLiteral("Ultrawide (r = \u221a2)"), QStringLiteral("Other")}));
    EXPECT_EQ(prior->currentIndex(), 0);
    // isVisibleTo asks whether the field would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(window.field(Field::PriorScale).edit()->isVisibleTo(&window)) << "no field but for Other";
    chooseItem(prior, "Other");
    EXPECT_TRUE(window.field(Field::PriorScale).edit()->isVisibleTo(&window));
    EXPECT_EQ(window.field(Field::PriorScale).edit()->accessibleName(), "Prior scale r");
}

// One published factor: what to choose and paste, then the two rows to find. The three cases of
// pairs also check each other: with a prior symmetric about 0 the two-sided factor is the mean of
// the one-sided ones, (34.41694 + 0.1008246) / 2 = 17.25888.
struct SideCase {
    const char* name;
    const char* source;
    const char* design;
    const char* alternative;
    const char* group2;  // nullptr for one sample: kSleepGroup2 alone
    int column;          // Student's of two groups, else the only one
    // The row's label carries the side: BF10 for two-sided, BF-0 for less, BF+0 for greater. The
    // reciprocal's label swaps the two signs, so BF-0 goes with BF0-.
    const char* row;
    const char* shown;
    const char* reciprocalRow;
    // Taken from the unrounded factor, not from the digits shown: 1 / 0.1008246 is 9.91821, while
    // the row for the greater side must read 9.91822.
    const char* reciprocalShown;
};

// The published values' six significant digits (the statistics' tests hold
// them to all the digits published).
const SideCase kSideCases[] = {
    {"PairsTwoSided", "sleep pairs: BF10 17.25888", "Paired", "Two-sided", kSleepGroup2, 0, "BF10", "17.2589", "BF01",
     "0.0579412"},
    {"PairsLess", "sleep pairs, delta < 0: 34.41694", "Paired", "Less", kSleepGroup2, 0, "BF-0", "34.4169", "BF0-",
     "0.0290555"},
    {"PairsGreater", "sleep pairs, delta > 0: 0.1008246", "Paired", "Greater", kSleepGroup2, 0, "BF+0", "0.100825",
     "BF0+", "9.91822"},
    {"TwoGroups", "sleep as two groups: BF10 1.265925", "Two independent samples", "Two-sided", kSleepGroup2, 1, "BF10",
     "1.26593", "BF01", "0.789936"},
    {"OneSample", "sleep's group 2 alone: BF10 10.71554", "One sample", "Two-sided", nullptr, 0, "BF10", "10.7155",
     "BF01", "0.0933224"},
};

// GoogleTest prints a failing case's parameter through this operator. It has to stay in the
// namespace of SideCase to be found; without it the struct is printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const SideCase& side)
{
    return out << side.source;
}

// The fixture already brings testing::Test, so the parameter comes from WithParamInterface alone;
// TestWithParam would add a second Test base.
class BayesFactorRows : public TTestWindowFixture, public testing::WithParamInterface<SideCase> {};

TEST_P(BayesFactorRows, NamedByTheSideInTheirColumn)
{
    const SideCase& side = GetParam();
    SCOPED_TRACE(side.source);
    choose(side.design, "Data", side.alternative);
    // The one-sample case has its only data in the first column, and that data is the sleep set's
    // group 2.
    paste(1, QString::fromUtf8(side.group2 ? kSleepGroup1 : kSleepGroup2));
    if (side.group2)
        paste(2, QString::fromUtf8(side.group2));
    waitForResults();
    const QStringList factor = row(QString::fromUtf8(side.row));
    // Stops the test here, since indexing a list that is too short with [] is invalid. A missing
    // row gives an empty list and ends here too.
    ASSERT_GT(factor.size(), side.column) << "no row " << side.row;
    EXPECT_EQ(factor[side.column], side.shown);
    // Column 1 occurs just in the case of two groups, where the factor rests on Student's equal
    // variances and column 0 is Welch's.
    if (side.column == 1) {
        EXPECT_EQ(factor[0], "") << "Welch's column has none";
    }
    const QStringList reciprocal = row(QString::fromUtf8(side.reciprocalRow));
    ASSERT_GT(reciprocal.size(), side.column);
    EXPECT_EQ(reciprocal[side.column], side.reciprocalShown);
    // The default medium scale, the root of 2 over 2 = 0.7071068, at five digits. value() gives an
    // empty string for a missing cell, so a lost row fails the comparison and does not crash.
    EXPECT_EQ(row(QStringLiteral("Prior scale r")).value(side.column), "0.70711");
}

// The case's name becomes the end of the test's name, so it must be unique and made of letters and
// digits, with no spaces or signs.
INSTANTIATE_TEST_SUITE_P(Sleep, BayesFactorRows, testing::ValuesIn(kSideCases),
                         [](const testing::TestParamInfo<SideCase>& one) { return one.param.name; });

TEST_F(TTestBayesFactor, SentenceNamesTheFactorItsPriorAndForPairsNoModel)
{
    choose("Paired", "Data", "Less");
    paste(1, QString::fromUtf8(kSleepGroup1));
    paste(2, QString::fromUtf8(kSleepGroup2));
    waitForResults();
    // The t-test's sentence, before the rank test's.
    const auto testSentence = [this] { return window.sentence()->text().section(QStringLiteral("<br>"), 0, 0); };
    // Matching the end of the sentence also proves that no model is named: for two groups
    // "Student's t, equal variances;" would stand between the bracket and "Cauchy". The subscript
    // is minus and zero, for the side "Less", and 34.41694 is cut to three digits.
    EXPECT_TRUE(testSentence().endsWith(QStringLiteral(", BF\u208b\u2080 = 34.4 (Cauchy prior, r = 0.707)")))
        << window.sentence()->text().toStdString();
    chooseItem(window.prior(), "Wide (r = 1)");
    waitForResults();
    EXPECT_TRUE(testSentence().endsWith(QStringLiteral("(Cauchy prior, r = 1)")))
        << window.sentence()->text().toStdString();
    // The table pads the scale to five digits where the sentence writes plain 1.
    EXPECT_EQ(row(QStringLiteral("Prior scale r")).value(0), "1.0000");
}

// Rouder and colleagues' example from figures: t = 2.03 with N = 80, r = 1
// typed as Other: BF01 1.557447, one-sided BF0+ 0.79745. A mean of 2.03 with
// an SD of sqrt(80) gives t = 2.03.
TEST_F(TTestBayesFactor, OtherScaleFromTheField)
{
    choose("One sample", "Summary figures", "Greater");
    typeAll({{Field::Group1N, "80"}, {Field::Group1Mean, "2.03"}, {Field::Group1Spread, "8.94427190999916"}});
    // "Other" comes first because it brings up the field that the next line types into.
    chooseItem(window.prior(), "Other");
    type(Field::PriorScale, QStringLiteral("1"));
    waitForResults();
    // The published 0.79745 with a zero added, as the factor is shown to six significant digits.
    EXPECT_EQ(row(QStringLiteral("BF0+")).value(0), "0.797450");
    // Only the side changes, so the row's label turns from BF0+ to BF01 while the typed scale must
    // stay in force.
    chooseItem(window.alternative(), "Two-sided");
    waitForResults();
    EXPECT_EQ(row(QStringLiteral("BF01")).value(0), "1.55745");
}

struct BadScale {
    const char* typed;
    const char* message;
};

// The cases below have no name generator and are merely numbered, so this text is what tells a
// reader of a failure what was typed.
std::ostream& operator<<(std::ostream& out, const BadScale& bad)
{
    return out << '"' << bad.typed << '"';
}

class BadPriorScale : public TTestWindowFixture, public testing::WithParamInterface<BadScale> {};

// A bad scale must cost the Bayes factor alone: the message appears, the factor leaves the table
// and the sentence, and the t-test stays. A good scale typed afterwards must clear the message and
// bring the prior back.
TEST_P(BadPriorScale, SaysWhyBesideTheFieldAndLeavesTheTestShown)
{
    const BadScale& bad = GetParam();
    choose("Paired", "Data");
    paste(1, QString::fromUtf8(kSleepGroup1));
    paste(2, QString::fromUtf8(kSleepGroup2));
    chooseItem(window.prior(), "Other");
    type(Field::PriorScale, QString::fromUtf8(bad.typed));
    waitForResults();
    const SummaryField& field = window.field(Field::PriorScale);
    EXPECT_EQ(field.message()->text(), bad.message);
    // The same words go to the accessible description, so a screen reader gives the reason along
    // with the field.
    EXPECT_EQ(field.edit()->accessibleDescription(), bad.message);
    EXPECT_EQ(field.edit()->text(), bad.typed) << "what was typed stays";
    EXPECT_FALSE(row(QStringLiteral("t")).isEmpty()) << "the test itself is shown";
    EXPECT_TRUE(row(QStringLiteral("BF10")).isEmpty()) << "no factor without a prior";
    EXPECT_FALSE(window.sentence()->text().contains(QStringLiteral("BF"))) << window.sentence()->text().toStdString();

    // Typed into the same window, so this also checks that the error leaves nothing behind.
    type(Field::PriorScale, QStringLiteral("0.5"));
    waitForResults();
    EXPECT_EQ(field.message()->text(), "");
    EXPECT_EQ(row(QStringLiteral("Prior scale r")).value(0), "0.50000");
}

// The limit itself, which is refused as well, then a number below it, then text that is no number
// and so gets another message.
INSTANTIATE_TEST_SUITE_P(Typed, BadPriorScale,
                         testing::Values(BadScale{"0", "r must be above 0"}, BadScale{"-0.3", "r must be above 0"},
                                         BadScale{"wide", "Not a number"}));

// The copy at full precision gives the factor, its side in its row's name
// and its prior's scale to 17 digits, in Student's column for two groups.
TEST_F(TTestBayesFactor, FullPrecisionCopyHoldsFactorPriorAndSide)
{
    choose("Two independent samples", "Data", "Greater");
    paste(1, QString::fromUtf8(kSleepGroup1));
    paste(2, QString::fromUtf8(kSleepGroup2));
    waitForResults();
    window.copyFullPrecisionButton()->click();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Splits the copied line of a label into its cells, the label being cell 0. The tab in the
    // match keeps a label from finding a longer one that starts alike; a label not found gives an
    // empty list, which the size checks catch.
    const auto line = [&](const QString& label) {
        for (const QString& one : lines)
            if (one.startsWith(label + QLatin1Char('\t')))
                return one.split(QLatin1Char('\t'));
        return QStringList();
    };
    const QStringList factor = line(QStringLiteral("BF+0"));
    // Label, Welch, Student.
    ASSERT_EQ(factor.size(), 3);
    EXPECT_EQ(factor[1], "");
    // With the point removed the digits are counted by length. A leading zero counts too, and 16
    // leaves room for one digit fewer than 17.
    EXPECT_GE(QString(factor[2]).remove(QLatin1Char('.')).size(), 16) << factor[2].toStdString();
    // The last digits are those of the nearest double; the root of 2 over 2 itself goes on
    // ...54752. Seventeen digits are enough to read the same double back.
    EXPECT_EQ(line(QStringLiteral("Prior scale r")), (QStringList{"Prior scale r", "", "0.70710678118654757"}));
    const QStringList reciprocal = line(QStringLiteral("BF0+"));
    ASSERT_EQ(reciprocal.size(), 3);
    // The tolerance is between four and five steps of a double just above 1 (2.2e-16 each), so it
    // holds only if both copies keep nearly all their digits; values cut to six digits would miss
    // it by far.
    EXPECT_NEAR(factor[2].toDouble() * reciprocal[2].toDouble(), 1, 1e-15);
}

}  // namespace
