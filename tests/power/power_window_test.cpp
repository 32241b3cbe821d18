// The window of power and sample size as its user meets it: reference rows
// through the window at the digits shown, bad figures said beside their
// fields with nothing computed, and the copies as shown, at full precision
// and as a sentence.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "desktop/summary_field.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "graphs/sound/sound_player.h"
#include "power/power_window.h"
#include "power/shown_plan.h"

namespace {

using Field = PowerWindow::Field;

// Drives one real window through its own controls, the way a user would, and reads back what it
// shows. Tests set choices with chooseItem() and figures with type(). Both return only once the
// window has no results pending, so a test can read row(), the messages or the sentence on the
// next line without a wait of its own. The parameterised suites below add tables of figures to
// this fixture, except for one that formats ready-made plans without a window. Comparisons with
// published figures go through AtDigitsShown(), while tests of the wording or the digits
// themselves compare strings.
class PowerWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The window is shown for real because keys and focus need an exposed window. A fatal
        // failure here or in the wait makes GoogleTest skip the test body. Waiting for the first
        // results gives each test a settled start.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
        waitForResults();
    }

    // Picks by the visible text, so renaming an item in the window breaks the tests that name it.
    // An ASSERT in this helper, as in type(), leaves only the helper: the failure is recorded but
    // the calling test goes on.
    void chooseItem(QComboBox* choice, const char* item)
    {
        const int index = choice->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << "no item " << item << " in " << choice->accessibleName().toStdString();
        choice->setCurrentIndex(index);
        waitForResults();
    }

    // Waits, within a bound, until the plan of the figures typed shows.
    void waitForResults()
    {
        // This returns at once if nothing is pending, so it relies on the window marking its
        // results pending before the key or the choice has been fully handled. The 20 s are an
        // upper bound, not a delay.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.resultsPending(); }, 20000)) << "no results within 20 s";
    }

    // Selects the field's text and types `text` over it.
    void type(Field field, const char* text)
    {
        QLineEdit* edit = window.field(field).edit();
        // Keys can be sent to a hidden edit too, so without this check a test could type where no
        // user can. Callers therefore make the choices that bring a field into view before they
        // type in it.
        ASSERT_TRUE(edit->isVisibleTo(&window)) << edit->accessibleName().toStdString() << " is hidden";
        edit->setFocus();
        edit->selectAll();
        // Deleting first leaves the field empty even when `text` is empty. The window then sees
        // each keystroke as a text of its own, "0", "0." and "0.5" for "0.5", and the wait comes
        // after the last.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(text));
        waitForResults();
    }

    // The row `label` as shown; empty when none.
    QString row(const char* label) const
    {
        // Goes through the model instead of the painted table. The label must match exactly, the
        // first match wins, and column 0 holds the value as text. Because a missing row reads as
        // empty, tests also use this to tell whether a row exists.
        const QAbstractItemModel* model = window.results()->model();
        for (int at = 0; at < model->rowCount(); ++at)
            if (model->headerData(at, Qt::Vertical).toString() == QString::fromUtf8(label))
                return model->index(at, 0).data().toString();
        return {};
    }

    // Declared before the window, which is given its address. Members are destroyed in reverse
    // order, so the player outlives the window; swapping the two would break that.
    SoundPlayer sound;
    PowerWindow window{&sound};
};

// Counts the characters after the point, and 0 without one: "86" gives 0, "0.9032" gives 4. The
// text must be in plain notation, since the characters of an exponent would count as digits;
// values such as 6.3662e299 are compared as whole strings instead.
int Decimals(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// Whether `shown` and `reference` agree at the fewer of their digits.
testing::AssertionResult AtDigitsShown(const QString& shown, const char* reference)
{
    // An empty text, which is what row() returns for a missing row, fails here, as does a text
    // like "> 0.9999999". Neither can pass as 0.
    bool read = false;
    const double value = shown.toDouble(&read);
    if (!read)
        return testing::AssertionFailure() << "not a number: \"" << shown.toStdString() << '"';
    const QString expected = QString::fromUtf8(reference);
    // Half a unit of the last digit that both texts have. With "0.498" shown and "0.50" as the
    // reference, the fewer decimals are 2, so the limit is 0.005 and the difference of 0.002
    // passes. Between whole numbers the limit is 0.5, so 23 does not pass for 24.
    const double half = 0.5 * std::pow(10.0, -std::min(Decimals(shown), Decimals(expected)));
    // The tiny factor lets a difference of exactly half a unit pass when binary rounding puts it a
    // hair above.
    if (std::abs(value - expected.toDouble()) <= half * (1 + 1e-9))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown " << shown.toStdString() << ", reference " << reference;
}

// One published result: the choices to make, the figures to type, in order, and the rows to find
// afterwards. Fields that are not listed keep what the window starts with, such as an α of 0.05.
struct ReferenceRow {
    const char* source;
    const char* design;
    const char* solveFor;
    std::vector<std::pair<Field, const char*>> figures;
    std::vector<std::pair<const char*, const char*>> expected;  // row, value
};

// GoogleTest finds this by its name and the argument's namespace, and prints the source for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const ReferenceRow& row, std::ostream* out)
{
    *out << row.source;
}

// Each row of the table gets a fresh fixture, and so a new window; nothing typed for one source
// reaches the next.
class ReferenceRows : public PowerWindowTest, public testing::WithParamInterface<ReferenceRow> {};

TEST_P(ReferenceRows, ShowTheReferencesFiguresAtTheirDigits)
{
    const ReferenceRow& reference = GetParam();
    // The choices come before the figures because type() insists on a visible field.
    chooseItem(window.designChoice(), reference.design);
    chooseItem(window.solveFor(), reference.solveFor);
    for (const auto& [field, text] : reference.figures)
        type(field, text);
    // Stops at a message above the results, whose text explains the failure better than a list of
    // missing rows would.
    ASSERT_TRUE(window.message()->text().isEmpty()) << window.message()->text().toStdString();
    for (const auto& [label, value] : reference.expected)
        EXPECT_TRUE(AtDigitsShown(row(label), value)) << label;
}

// The rows can be checked by hand. For 20 per group DF is 2·20 − 2 = 38. An exact n of 22.02109 is
// rounded up to 23, which makes 46 in all. With 86 per group and d 0.5 the noncentrality is
// 0.5·√(86/2) = 3.2787, and for 50 pairs it is 0.421637·√50 = 2.981424. No name generator is
// given, so these tests are numbered from 0 and the source appears only in the printed parameter.
INSTANTIATE_TEST_SUITE_P(
    Sources, ReferenceRows,
    testing::Values(
        // R: power.t.test(n = 20, delta = 1, strict = TRUE); 0.8689528 with one tail.
        ReferenceRow{"R, power at n 20",
                     "Two independent samples",
                     "Power",
                     {{Field::N, "20"}, {Field::D, "1"}},
                     {{"power", "0.8689530"}, {"n per group", "20"}, {"DF", "38"}}},
        // R: power.t.test(power = 0.90, delta = 1, strict = TRUE).
        ReferenceRow{"R, n for power 0.9",
                     "Two independent samples",
                     "Sample size",
                     {{Field::PowerField, "0.9"}, {Field::D, "1"}},
                     {{"n exact", "22.02109"}, {"n per group", "23"}, {"n total", "46"}}},
        // A power program's manual, two independent groups.
        ReferenceRow{"manual, two groups",
                     "Two independent samples",
                     "Sample size",
                     {{Field::PowerField, "0.90"}, {Field::D, "0.5"}},
                     {{"n per group", "86"},
                      {"n total", "172"},
                      {"power", "0.9032"},
                      {"critical t", "1.9740"},
                      {"noncentrality", "3.2787"},
                      {"DF", "170"}}},
        // The same manual, matched pairs.
        ReferenceRow{"manual, matched pairs",
                     "Paired",
                     "Power",
                     {{Field::N, "50"}, {Field::D, "0.421637"}},
                     {{"power", "0.832114"}, {"noncentrality", "2.981424"}}},
        // R: power.t.test(delta = 0.5, power = 0.8, type = "one.sample", strict = TRUE).
        ReferenceRow{"R, one sample",
                     "One sample",
                     "Sample size",
                     {{Field::PowerField, "0.8"}, {Field::D, "0.5"}},
                     {{"n exact", "33.3671"}, {"n per group", "34"}}},
        // The smallest effect that the manual's 86 per group detect with 0.90: 0.5 within its n's rounding.
        ReferenceRow{"manual, effect at n 86",
                     "Two independent samples",
                     "Effect size",
                     {{Field::N, "86"}, {Field::PowerField, "0.9"}},
                     {{"d", "0.50"}, {"power", "0.9000"}}}));

// A difference and an SD give d; pairs' two SDs and r give d_z.
TEST_F(PowerWindowTest, TheEffectFromADifferenceAndSDsIsD)
{
    chooseItem(window.solveFor(), "Power");
    type(Field::N, "20");
    chooseItem(window.effectFrom(), "Difference and SD");
    type(Field::Difference, "3");
    // 3 / 3 = 1, so with 20 per group the power must be that of the reference row with d = 1.
    type(Field::SD, "3");
    EXPECT_TRUE(AtDigitsShown(row("power"), "0.8689530"));
    chooseItem(window.designChoice(), "Paired");
    EXPECT_EQ(window.field(Field::SD).edit()->accessibleName(), "SD of the differences");
    // The difference of 3 typed earlier has to survive the change of design and of effect source,
    // as it is not typed again: 3 divided by the SD of 2 gives the 1.5 expected below.
    chooseItem(window.effectFrom(), "Difference, both SDs and r");
    type(Field::SD1, "2");
    type(Field::SD2, "2");
    type(Field::Correlation, "0.5");
    // SD of the differences sqrt(4 + 4 - 4) = 2: d_z = 1.5.
    EXPECT_TRUE(AtDigitsShown(row("d"), "1.5"));
}

// One refusal: the figures to type and the exact message they must bring. The message is compared
// whole, so a change of wording in the window has to be made here too.
struct BadFigure {
    const char* why;
    const char* solveFor;
    std::vector<std::pair<Field, const char*>> figures;
    std::optional<Field> where;  // none: above the results
    const char* message;
};

// Names the case by its reason in GoogleTest's output.
void PrintTo(const BadFigure& bad, std::ostream* out)
{
    *out << bad.why;
}

// Starts each case from a new window, so a message left by one bad figure cannot satisfy the next.
class BadFigures : public PowerWindowTest, public testing::WithParamInterface<BadFigure> {};

TEST_P(BadFigures, SayWhyBesideTheFieldAndComputeNothing)
{
    const BadFigure& bad = GetParam();
    chooseItem(window.designChoice(), "Paired");
    chooseItem(window.solveFor(), bad.solveFor);
    // The case for r also types both SDs, and type() needs those fields visible. An empty `where`
    // compares unequal to a field, so the case without a field skips this.
    if (bad.where == Field::Correlation)
        chooseItem(window.effectFrom(), "Difference, both SDs and r");
    // Layout changes are posted, not made at once. Handling them here gives settled widths to
    // compare with later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int windowWidth = window.width();
    // Measured on the α field but compared below with whichever field is at fault, so this also
    // relies on the edits having equal widths.
    const int fieldWidth = window.field(Field::Alpha).edit()->width();
    for (const auto& [field, text] : bad.figures)
        type(field, text);
    if (bad.where) {
        const SummaryField& field = window.field(*bad.where);
        EXPECT_EQ(field.message()->text(), bad.message);
        // The accessible description carries the same words, so a screen reader can give the
        // reason along with the field.
        EXPECT_EQ(field.edit()->accessibleDescription(), bad.message);
        // Without this the new message might not be laid out yet, and the widths would match only
        // because nothing had moved.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(field.edit()->width(), fieldWidth) << "the message takes no room from what was typed";
        EXPECT_EQ(window.width(), windowWidth) << "nor widens the window";
    } else {
        EXPECT_EQ(window.message()->text(), bad.message);
    }
    // The window starts with a plan, so an empty table means that old figures do not stay beside a
    // refusal. The sentence and both buttons have to go with them.
    EXPECT_EQ(window.results()->model()->rowCount(), 0) << "nothing computed";
    EXPECT_TRUE(window.sentence()->text().isEmpty());
    EXPECT_FALSE(window.copyResultsButton()->isEnabled());
    EXPECT_FALSE(window.hypothesesButton()->isEnabled());
}

// Several cases sit right on a limit: a power equal to α, an α of 0, and 10000001 as the first n
// past 10 million. A d of 0.0001 is valid in itself but needs roughly 10.5 / 0.0001², about a
// billion pairs, for a power of 0.9; no single field is at fault, so its message belongs above the
// results.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFigures,
    testing::Values(
        BadFigure{"an effect of 0",
                  "Sample size",
                  {{Field::D, "0"}},
                  Field::D,
                  "no sample size reaches a power above α when the effect is 0"},
        BadFigure{"a power at alpha",
                  "Sample size",
                  {{Field::PowerField, "0.05"}},
                  Field::PowerField,
                  "The power must be above α and below 1"},
        BadFigure{"a power of 1",
                  "Sample size",
                  {{Field::PowerField, "1"}},
                  Field::PowerField,
                  "The power must be above α and below 1"},
        BadFigure{"alpha beyond 1", "Power", {{Field::Alpha, "1.5"}}, Field::Alpha, "α must be above 0 and below 1"},
        BadFigure{"alpha of 0", "Power", {{Field::Alpha, "0"}}, Field::Alpha, "α must be above 0 and below 1"},
        BadFigure{"one pair", "Power", {{Field::N, "1"}}, Field::N, "n must be 2 or more in each group"},
        BadFigure{"a fractional n", "Power", {{Field::N, "20.5"}}, Field::N, "n must be a whole number"},
        BadFigure{
            "n beyond 10 million", "Effect size", {{Field::N, "10000001"}}, Field::N, "more than 10 million per group"},
        BadFigure{"an effect that needs more than 10 million",
                  "Sample size",
                  {{Field::D, "0.0001"}},
                  std::nullopt,
                  "more than 10 million per group"},
        BadFigure{"r beyond 1",
                  "Power",
                  {{Field::Difference, "1"}, {Field::SD1, "1"}, {Field::SD2, "1"}, {Field::Correlation, "1.5"}},
                  Field::Correlation,
                  "r must be from -1 to 1"},
        BadFigure{"no number", "Power", {{Field::Alpha, "five"}}, Field::Alpha, "Not a number"}),
    [](const testing::TestParamInfo<BadFigure>& one) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "an effect of
        // 0" becomes an_effect_of_0. Each `why` must keep to letters, digits and spaces and be
        // unique within its suite.
        QString name = QString::fromUtf8(one.param.why);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// The manual's example, copied as shown by Ctrl+C in the results, at full
// precision by Ctrl+Shift+C, and as the protocol's sentence.
TEST_F(PowerWindowTest, CopiesAsShownAtFullPrecisionAndAsASentence)
{
    type(Field::PowerField, "0.9");
    type(Field::D, "0.5");
    // In the order of the table's rows. The checks by position below, 0 for n per group, 3 for
    // power and 5 for alpha, depend on it.
    const QString labels[] = {"n per group", "n total",    "n exact",       "power", "d",
                              "alpha",       "critical t", "noncentrality", "DF"};

    window.results()->setFocus();
    QTest::keyClick(window.results(), Qt::Key_C, Qt::ControlModifier);
    // Empty parts are dropped so that a line break at the end does not count as a tenth row.
    const QStringList shown = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(shown.size(), std::size(labels));
    // A copied line is the label, a tab and the value just as the table shows it.
    for (qsizetype at = 0; at < shown.size(); ++at)
        EXPECT_EQ(shown[at], labels[at] + QLatin1Char('\t') + row(labels[at].toUtf8().constData()));

    QTest::keyClick(window.results(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList accurate = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(accurate.size(), std::size(labels));
    EXPECT_EQ(accurate[0], "n per group\t86");
    EXPECT_EQ(accurate[5], "alpha\t0.050000000000000003") << "the double's 17 digits";
    // Only the leading digits are fixed; those after them are left open, unlike alpha, which is
    // simply the typed 0.05 written out in full.
    EXPECT_TRUE(accurate[3].startsWith("power\t0.903229")) << accurate[3].toStdString();

    window.copySentenceButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "With 86 per group (172 in all), a two-sided t-test at α = .05 has 90.3 % power to detect d = 0.500.");
    // The button copies the sentence on show, so label and clipboard cannot differ.
    EXPECT_EQ(window.sentence()->text(), QApplication::clipboard()->text());
}

// The sentence of each design, and of unequal groups.
TEST_F(PowerWindowTest, TheSentenceNamesTheDesignsSizes)
{
    type(Field::PowerField, "0.9");
    type(Field::D, "0.5");
    type(Field::AllocationRatio, "2");  // a power program gives 64 and 128 for these
    EXPECT_TRUE(window.sentence()->text().startsWith("With 64 and 128 in the groups (192 in all)"))
        << window.sentence()->text().toStdString();
    // This row belongs to unequal groups; the nine labels of the equal-sized example above do not
    // include it.
    EXPECT_FALSE(row("n group 2").isEmpty());
    // The ratio of 2 is still typed when the design changes, yet the sentence must now count
    // pairs, not two groups.
    chooseItem(window.designChoice(), "Paired");
    chooseItem(window.alternative(), "Greater");
    EXPECT_TRUE(window.sentence()->text().contains(" pairs, a one-sided t-test (greater) at α = .05"))
        << window.sentence()->text().toStdString();
}

// A finished plan and how it must read. The rows are compared whole, while `inSentence` need only
// occur somewhere in the sentence.
struct ShownFigures {
    const char* why;
    StudyPlan plan;
    std::vector<std::pair<const char*, const char*>> rows;  // label, as shown
    const char* inSentence;
};

void PrintTo(const ShownFigures& figures, std::ostream* out)
{
    *out << figures.why;
}

// The values are matched to the plan's members by position, and swapped doubles would still
// compile, so a change to the order of those members has to be followed here. The figures need not
// agree with each other: one case gives groups of 10 the noncentrality of 86 per group, since only
// the formatting is tested.
StudyPlan PlanWith(double power, double d, double criticalT, double noncentrality)
{
    return {10, 10, 20, 10, false, power, d, 0.05, criticalT, noncentrality, 18};
}

// Needs no window: plans go straight to ShowPlan(), which allows figures that are awkward to reach
// by typing, such as a power of exactly 1.
class ShownPlanFigures : public testing::TestWithParam<ShownFigures> {};

// A plan's figures as the window shows them: d in three significant digits,
// a power short of 1 never as 1, and an exponent beyond 1e15.
TEST_P(ShownPlanFigures, ReadRight)
{
    const ShownFigures& figures = GetParam();
    const ShownPlan shown = ShowPlan(PlanSettings{}, figures.plan);
    for (const auto& [label, text] : figures.rows) {
        const auto at = std::find_if(shown.table.rows.begin(), shown.table.rows.end(),
                                     [&](const ResultRow& one) { return one.label == QLatin1String(label); });
        // Ends the test before the end iterator could be dereferenced below.
        ASSERT_NE(at, shown.table.rows.end()) << label;
        // A list of one text: the row must have a single value, not merely contain the right one.
        EXPECT_EQ(at->shown, QStringList{QString::fromUtf8(text)}) << label;
    }
    EXPECT_TRUE(shown.sentence.contains(QString::fromUtf8(figures.inSentence))) << shown.sentence.toStdString();
}

// Power has six decimals in the table, so 0.99999996 would round to 1.000000 and reads ">
// 0.9999999" instead. In the sentence 0.9032287 becomes 90.3 %, but 0.99962 takes a second
// decimal, 99.96 %, as one would make it 100.0. For d, three significant digits turn 0.002 into
// 0.00200 and 1e17 into 1.00e17.
INSTANTIATE_TEST_SUITE_P(
    Plans, ShownPlanFigures,
    testing::Values(
        ShownFigures{"a small d",
                     PlanWith(0.05, 0.002, 2.1009, 0.0045),
                     {{"d", "0.00200"}, {"power", "0.050000"}},
                     "5.0 % power to detect d = 0.00200."},
        ShownFigures{"the usual d",
                     PlanWith(0.9032287, 0.5, 1.974, 3.2787),
                     {{"d", "0.500"}, {"power", "0.903229"}, {"critical t", "1.9740"}},
                     "90.3 % power to detect d = 0.500."},
        ShownFigures{"a power near 1", PlanWith(0.99962, 2, 2.1009, 6.3246), {{"power", "0.999620"}}, "99.96 % power"},
        ShownFigures{
            "a power nearer 1", PlanWith(0.99999996, 3, 2.1009, 9.4868), {{"power", "> 0.9999999"}}, "> 99.99 % power"},
        ShownFigures{"a power that a double rounded to 1",
                     PlanWith(1, 30, 2.1009, 94.868),
                     {{"power", "> 0.9999999"}},
                     "> 99.99 % power"},
        ShownFigures{"critical t and noncentrality beyond 1e15",
                     PlanWith(0.5, 1e17, 3.1830988618379e299, 2.2360679774997e17),
                     {{"critical t", "3.1831e299"}, {"noncentrality", "2.236068e17"}, {"d", "1.00e17"}},
                     "d = 1.00e17."}),
    [](const testing::TestParamInfo<ShownFigures>& one) {
        QString name = QString::fromUtf8(one.param.why);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

// Through the window: a small d reads in its digits, and a power near 1 never as 100 %.
TEST_F(PowerWindowTest, SmallEffectsAndNearCertaintiesReadRight)
{
    chooseItem(window.solveFor(), "Power");
    type(Field::N, "20");
    type(Field::D, "0.002");
    // Compared as a string because the closing zeros are the point; AtDigitsShown() would accept
    // 0.002 as well.
    EXPECT_EQ(row("d"), "0.00200");
    EXPECT_TRUE(window.sentence()->text().endsWith("power to detect d = 0.00200."))
        << window.sentence()->text().toStdString();
    // With 20 per group the noncentrality is 3·√10 = 9.4868, far beyond a critical t of about 2,
    // so the power differs from 1 only in digits that are not shown.
    type(Field::D, "3");
    EXPECT_EQ(row("power"), "> 0.9999999");
    EXPECT_TRUE(window.sentence()->text().contains("> 99.99 % power")) << window.sentence()->text().toStdString();
}

// A critical t beyond 1e15 takes an exponent instead of 300 digits.
TEST_F(PowerWindowTest, AHugeCriticalTTakesAnExponent)
{
    chooseItem(window.designChoice(), "One sample");
    chooseItem(window.solveFor(), "Power");
    // Two observations leave DF 1, where t has the heaviest tails of any whole DF and the critical
    // value has a closed form. Half of α, 5e-301, lies in each tail, and 1 / (π·5e-301) is about
    // 6.3662e299.
    type(Field::N, "2");
    type(Field::D, "1");
    type(Field::Alpha, "1e-300");
    // An α this small is still above 0, so it must be computed and not refused.
    ASSERT_TRUE(window.message()->text().isEmpty()) << window.message()->text().toStdString();
    EXPECT_EQ(row("critical t"), "6.3662e299") << "cot(π·5e-301) at DF 1";
}

// Each picture button opens its window, one each time, and an open picture
// follows the plan as its figures change.
TEST_F(PowerWindowTest, PicturesOpenOnceAndFollowThePlan)
{
    window.hypothesesButton()->click();
    window.powerCurveButton()->click();
    // Clicked again while its window is already open.
    window.hypothesesButton()->click();
    // Both pointers are kept and read again after the figures change, so the window has to update
    // these pictures in place, not replace them.
    PictureWindow* hypotheses = window.hypothesesWindow();
    PictureWindow* curve = window.powerCurveWindow();
    ASSERT_NE(hypotheses, nullptr);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(hypotheses->Image1->soundPlayer(), &sound) << "heard as the other graphs are";
    EXPECT_EQ(curve->Image1->soundPlayer(), &sound) << "heard as the other graphs are";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hypotheses));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(curve));
    EXPECT_EQ(hypotheses->Image1->accessibleName(), "Power: the null and the alternative distribution of t");
    // Describes the plan the window starts with, before anything is typed. β is 1 − 0.9032 =
    // 0.0968. Only the start is compared, so more text may follow.
    EXPECT_TRUE(hypotheses->Image1->accessibleDescription().startsWith(
        "n = 86 per group, d = 0.50, α = 0.05, power = 90.3 %; DF = 170, noncentrality = 3.279; Filled: α = 0.05 "
        "under H0, beyond t*; Hatched: β = 0.0968 under H1, short of t*"))
        << hypotheses->Image1->accessibleDescription().toStdString();
    EXPECT_TRUE(curve->Image1->accessibleDescription().startsWith("two samples, two-sided, d = 0.50, α = 0.05; Power "
                                                                  "90.3 % at n = 86"))
        << curve->Image1->accessibleDescription().toStdString();

    // type() returns once results are no longer pending, and the pictures are read with no further
    // wait, so they must be up to date by then.
    type(Field::D, "0.8");
    EXPECT_TRUE(hypotheses->Image1->accessibleDescription().startsWith("n = 34 per group, d = 0.80"))
        << hypotheses->Image1->accessibleDescription().toStdString();
    EXPECT_TRUE(curve->Image1->accessibleDescription().contains("at n = 34"));
    // Nothing to draw: the pictures keep the last plan.
    type(Field::D, "0");
    EXPECT_TRUE(hypotheses->Image1->accessibleDescription().startsWith("n = 34 per group, d = 0.80"));
}

// Equivalence (TOST): both bounds are tested, so the alternative does not
// apply and no smallest effect is solved for; its fields replace the effect's.
TEST_F(PowerWindowTest, EquivalenceTakesBoundsAndLeavesTheAlternativeAside)
{
    EXPECT_EQ(window.testChoice()->accessibleName(), "Test");
    EXPECT_EQ(window.testChoice()->currentText(), "Difference");
    // Chosen first on purpose: the switch to equivalence must then move a choice that no longer
    // applies, not just disable it.
    chooseItem(window.solveFor(), "Effect size");
    chooseItem(window.testChoice(), "Equivalence");
    EXPECT_FALSE(window.alternative()->isEnabled());
    EXPECT_EQ(window.solveFor()->currentText(), "Sample size") << "no effect size is solved for";
    const auto* items = qobject_cast<const QStandardItemModel*>(window.solveFor()->model());
    ASSERT_NE(items, nullptr);
    // The enumerator serves as the item's row here, so its value must match the item's place in
    // the list.
    EXPECT_FALSE(items->item(PowerWindow::EffectSize)->isEnabled());
    for (const Field shown : {Field::LowerBound, Field::UpperBound, Field::ExpectedDifference})
        EXPECT_TRUE(window.field(shown).edit()->isVisibleTo(&window)) << static_cast<int>(shown);
    EXPECT_EQ(window.field(Field::ExpectedDifference).edit()->text(), "0");
    EXPECT_FALSE(window.field(Field::D).edit()->isVisibleTo(&window));
    EXPECT_FALSE(window.field(Field::Difference).edit()->isVisibleTo(&window));
    // Searches the labels by their text, so the note needs no accessor. It may still exist as long
    // as it is hidden.
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&window) && label->text().contains("noncentral t"))
            << "the noncentral t's note is the difference's";

    // Going back must undo the switch, or the alternative would stay out of reach for a test of
    // difference.
    chooseItem(window.testChoice(), "Difference");
    EXPECT_TRUE(window.alternative()->isEnabled());
    EXPECT_FALSE(window.field(Field::LowerBound).edit()->isVisibleTo(&window));
}

// A commercial program's manual: two groups, true difference -4, SD 18,
// bounds ±19.2, α .05.
TEST_F(PowerWindowTest, EquivalencePowerAndSampleSizeAsTheManualGivesThem)
{
    chooseItem(window.testChoice(), "Equivalence");
    // The bounds and the true difference are then in the units of the SD of 18, not in SDs.
    chooseItem(window.effectFrom(), "Difference and SD");
    chooseItem(window.solveFor(), "Power");
    type(Field::N, "15");
    type(Field::SD, "18");
    type(Field::LowerBound, "-19.2");
    type(Field::UpperBound, "19.2");
    type(Field::ExpectedDifference, "-4");
    EXPECT_TRUE(AtDigitsShown(row("power"), "0.69339"));
    EXPECT_EQ(row("DF"), "28");
    window.copySentenceButton()->click();
    // Bounds of equal size are joined into one ±19.2, and the negative difference is written with
    // a true minus sign, U+2212, although a hyphen was typed. The curve's description below spells
    // out both bounds.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "With 15 per group (30 in all), equivalence by two one-sided t-tests (TOST) at α = .05 within "
              "\u00b119.2 has 69.3 % power when the true difference is \u22124 (SD 18).");

    // The SD, the bounds and the difference typed above still apply; only the target power is new.
    chooseItem(window.solveFor(), "Sample size");
    type(Field::PowerField, "0.8");
    EXPECT_EQ(row("n per group"), "19");
    EXPECT_EQ(row("n total"), "38");

    window.powerCurveButton()->click();
    PictureWindow* curve = window.powerCurveWindow();
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->Image1->accessibleDescription().startsWith(
        "two samples, equivalence within [\u221219.2, 19.2], \u0394 = \u22124, SD = 18, α = 0.05; Power "))
        << curve->Image1->accessibleDescription().toStdString();
    EXPECT_TRUE(curve->Image1->accessibleDescription().contains("at n = 19"));
    EXPECT_FALSE(window.hypothesesButton()->isEnabled()) << "both hypotheses are the difference's picture";
}

TEST_F(PowerWindowTest, EquivalenceFiguresThatCannotBePlannedAreSaidBesideThem)
{
    chooseItem(window.testChoice(), "Equivalence");
    chooseItem(window.effectFrom(), "Effect size d");
    // The lower bound is raised first and the upper one then put below it, which gives a reversed
    // pair. The message is expected at the upper bound.
    type(Field::LowerBound, "0.5");
    type(Field::UpperBound, "-0.5");
    EXPECT_EQ(window.field(Field::UpperBound).message()->text(), "Must be above the lower bound");
    EXPECT_TRUE(row("power").isEmpty());
    type(Field::UpperBound, "0.8");
    // The bounds are now in order, 0.5 to 0.8, and 0.9 lies outside them.
    type(Field::ExpectedDifference, "0.9");
    EXPECT_EQ(window.field(Field::ExpectedDifference).message()->text(),
              "Must lie between the bounds: no sample size shows equivalence otherwise");
    // 0.6 lies within the bounds, so the refusal that follows can come only from α. At exactly 0.5
    // it is already too large, though a test of difference takes values up to 1.
    type(Field::ExpectedDifference, "0.6");
    type(Field::Alpha, "0.5");
    EXPECT_EQ(window.field(Field::Alpha).message()->text(), "Equivalence needs α below 0.5");
    // Once the last bad figure is mended a plan must appear again, so the earlier refusals leave
    // nothing behind.
    type(Field::Alpha, "0.05");
    EXPECT_FALSE(row("n per group").isEmpty());
}

}  // namespace
