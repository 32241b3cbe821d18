// The t-test window's copies: the sentence for a report, plain and
// formatted; the results as shown and at full precision, by their buttons
// and keys; a field's own Ctrl+C kept.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include "desktop/summary_field.h"
#include "ttest_window_fixture.h"

namespace {

using Field = TTestWindow::Field;

// Adds the sleep data as a ready example and two readers of the clipboard. The clipboard belongs
// to the whole application and keeps its text from one copy to the next, so a test that compares
// two ways of copying clears it in between.
class TTestCopies : public TTestWindowFixture {
protected:
    // Sets the window from scratch to two pasted groups and returns once the results are there. It
    // can also follow other input in the same window, as after the summary figures below.
    void sleepWelch(const char* alternative = "Two-sided")
    {
        choose("Two independent samples", "Data", alternative);
        paste(1, kSleepGroup1);
        paste(2, kSleepGroup2);
        waitForResults();
    }

    static QString clipboardText() { return QApplication::clipboard()->text(); }

    // The copied line of `label`.
    static QString CopiedLine(const QString& label)
    {
        // The tab after the label matters: without it "d" would also match "d CI lower". The whole
        // line is returned, label included, and an empty string if there is none.
        for (const QString& line : clipboardText().split(QLatin1Char('\n')))
            if (line.startsWith(label + QLatin1Char('\t')))
                return line;
        return {};
    }
};

// The example of the sentence is the sleep data's.
TEST_F(TTestCopies, SentenceCopiesAsPlainTextAndWithItalics)
{
    sleepWelch();
    // The sentence uses the true minus sign (U+2212) and drops the zero before the point of p,
    // while d and r_rb keep theirs. The rank test follows on a line of its own.
    const QString plain =
        QStringLiteral("Welch's t(17.78) = \u22121.86, p = .079, 95% CI [\u22123.37, 0.21], d = "
                       "\u22120.83, 95% CI [\u22121.74, 0.10], BF\u2081\u2080 = 1.27 (Student's t, equal "
                       "variances; Cauchy prior, r = 0.707)\nWilcoxon\u2013Mann\u2013Whitney W = 25.5, p = .069, "
                       "r_rb = \u22120.49, 95% CI [\u22120.78, \u22120.02]");
    window.copySentenceButton()->click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    // mimeData() returns a pointer that the next lines follow, so a null ends the test here.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), plain);
    EXPECT_TRUE(copied->hasHtml());
    // The same words with markup: letters of statistics in italics, <br> where the plain text has
    // a line break, and a real subscript where it writes r_rb.
    EXPECT_EQ(copied->html(), QStringLiteral("Welch's <i>t</i>(17.78) = \u22121.86, <i>p</i> = .079, 95% CI "
                                             "[\u22123.37, 0.21], <i>d</i> = \u22120.83, 95% CI [\u22121.74, 0.10], "
                                             "BF\u2081\u2080 = 1.27 (Student's t, equal variances; Cauchy prior, "
                                             "r = 0.707)<br>Wilcoxon\u2013Mann\u2013Whitney <i>W</i> = 25.5, "
                                             "<i>p</i> = .069, <i>r</i><sub>rb</sub> = \u22120.49, 95% CI "
                                             "[\u22120.78, \u22120.02]"));
    // The window's label holds the very HTML that is copied, so a change to one must reach the
    // other.
    EXPECT_EQ(window.sentence()->text(), copied->html());
}

// Near the largest double the interval's limits take an exponent (R on the
// data scaled by 1e-300: [-1.50748e7, 2.84081e7]); written out, their 300
// digits widened the window past the screen.
TEST_F(TTestCopies, SentenceWritesHugeFiguresWithAnExponent)
{
    choose("Two independent samples", "Data");
    // Taken before the data, as the width to compare with at the end.
    const int width = window.width();
    // Each value fits in a double, but the three add up to 2.85e308, above the largest one, about
    // 1.8e308; a plain sum would be infinite. The means differ by 0.95e308 - 0.883e308 = 6.7e306,
    // which is the middle of the interval expected below.
    paste(1, QStringLiteral("1e308\n0.9e308\n0.95e308\n"));
    paste(2, QStringLiteral("1e308\n0.8e308\n0.85e308\n"));
    waitForResults();
    window.copySentenceButton()->click();
    EXPECT_TRUE(clipboardText().contains(QStringLiteral("95% CI [\u22121.51e307, 2.84e307]")))
        << clipboardText().toStdString();
    // Lets a pending layout run first; otherwise the width could be read before the long sentence
    // had a chance to change it.
    QApplication::processEvents();
    EXPECT_EQ(window.width(), width);
}

TEST_F(TTestCopies, SentenceSaysPBelowOneThousandthAsSuchAndAOneSidedIntervalOpen)
{
    choose("Two independent samples", "Summary figures");
    // The difference is -10.33643 and its standard error sqrt(6.41470^2 / 249 + 6.10771^2 / 79) =
    // 0.7984, so t = -12.95 and p is far below .001.
    typeAll({{Field::Group1N, "249"},
             {Field::Group1Mean, "20.14458"},
             {Field::Group1Spread, "6.41470"},
             {Field::Group2N, "79"},
             {Field::Group2Mean, "30.48101"},
             {Field::Group2Spread, "6.10771"}});
    waitForResults();
    window.copySentenceButton()->click();
    EXPECT_TRUE(clipboardText().contains(QStringLiteral(" = \u221212.95, p < .001, 95% CI")))
        << clipboardText().toStdString();
    QTextDocument formatted;
    formatted.setHtml(QApplication::clipboard()->mimeData()->html());
    // Whole texts can be compared here because summary figures give no rank test: its subscript
    // would read "rrb" from the HTML but "r_rb" in the plain copy.
    EXPECT_EQ(formatted.toPlainText(), clipboardText()) << "the formatted sentence reads as the plain one";
    formatted.setHtml(window.sentence()->text());
    EXPECT_EQ(formatted.toPlainText(), clipboardText()) << "and so does the window's";

    sleepWelch("Less");
    window.copySentenceButton()->click();
    // t is negative and so on the side of "Less": p is half the two-sided .079, and the interval
    // has no lower limit.
    EXPECT_TRUE(clipboardText().contains(QStringLiteral("p = .040, 95% CI [\u2212\u221e, \u22120.11]")))
        << clipboardText().toStdString();
}

// As shown: tab-separated, a label first, the tests' names above.
TEST_F(TTestCopies, CopyResultsAndCtrlCInTheResultsCopyThemAsShown)
{
    sleepWelch();
    window.copyResultsButton()->click();
    const QString byButton = clipboardText();
    // The first line starts with a tab, as the labels have no heading. Both tests share t because
    // the groups are of equal size, which makes their standard errors equal; only DF differs. The
    // rows end after Student's cell, with no empty one for the rank test, and use a plain hyphen
    // as minus, unlike the sentence.
    EXPECT_TRUE(
        byButton.startsWith(QStringLiteral("\tWelch\tStudent\tRank test\nt\t-1.8608\t-1.8608\nDF\t17.776\t18\n")))
        << byButton.toStdString();
    EXPECT_EQ(CopiedLine(QStringLiteral("d")), QStringLiteral("d\t-0.832")) << "one value for both tests";

    // Cleared so that the text found below must come from the key and not from the button's copy.
    QApplication::clipboard()->clear();
    window.results()->setFocus();
    QTest::keyClick(window.results(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), byButton);
}

TEST_F(TTestCopies, CtrlCInAFieldCopiesItsSelection)
{
    sleepWelch();
    QLineEdit* confidence = window.field(Field::Confidence).edit();
    confidence->setFocus();
    confidence->selectAll();
    // The key has to reach the field: if the window took Ctrl+C for its results, their table would
    // be found here and not the selected 95.
    QTest::keyClick(confidence, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "95");
}

// 17 significant digits with a point, and an open side as R reads it,
// from the button or Ctrl+Shift+C anywhere in the window.
TEST_F(TTestCopies, FullPrecisionCopiesSeventeenDigitsAndInfinityAsRReadsIt)
{
    // "Less" leaves the interval open below, which puts an infinity among the copied figures.
    sleepWelch("Less");
    QLineEdit* confidence = window.field(Field::Confidence).edit();
    confidence->setFocus();
    // Sent to a field, not to the results, to show that this shortcut works wherever the focus is.
    // Shift is what separates it from the field's own copy.
    QTest::keyClick(confidence, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString byKey = clipboardText();
    EXPECT_TRUE(CopiedLine(QStringLiteral("CI lower")).startsWith(QStringLiteral("CI lower\t-Inf\t-Inf")));
    const QStringList t = CopiedLine(QStringLiteral("t")).split(QLatin1Char('\t'));
    // Label, Welch, Student; the checks below index into the list.
    ASSERT_EQ(t.size(), 3);
    // Half a unit of the fourth decimal, so a value passes if it rounds to -1.8608.
    EXPECT_NEAR(t[1].toDouble(), -1.8608, 5e-5) << "R 4.2's t";
    EXPECT_GE(QString(t[1]).remove(QLatin1Char('-')).remove(QLatin1Char('.')).size(), 16) << t[1].toStdString();
    // The full set in order: the t-test, the Bayes factor, the groups, then the rank test. The
    // factor's two labels are those of "Less"; another alternative would name them otherwise.
    const QStringList expectedLabels = {"t",
                                        "DF",
                                        "p",
                                        "p (less)",
                                        "p (greater)",
                                        "mean difference",
                                        "SE",
                                        "CI lower",
                                        "CI upper",
                                        "d",
                                        "d CI lower",
                                        "d CI upper",
                                        "g",
                                        "g CI lower",
                                        "g CI upper",
                                        "BF-0",
                                        "BF0-",
                                        "Prior scale r",
                                        "Group 1 n",
                                        "Group 1 mean",
                                        "Group 1 SD",
                                        "Group 1 SE",
                                        "Group 2 n",
                                        "Group 2 mean",
                                        "Group 2 SD",
                                        "Group 2 SE",
                                        "W",
                                        "rank p from",
                                        "Hodges-Lehmann estimate",
                                        "HL CI lower",
                                        "HL CI upper",
                                        "rank-biserial r",
                                        "r_rb CI lower",
                                        "r_rb CI upper"};
    QStringList copiedLabels;
    // mid(1) leaves out the heading line, and empty parts are skipped so that a line break at the
    // end adds no label.
    for (const QString& line : byKey.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
        copiedLabels.append(line.section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(copiedLabels, expectedLabels);

    // As above, the button must fill an empty clipboard by itself.
    QApplication::clipboard()->clear();
    window.copyFullPrecisionButton()->click();
    EXPECT_EQ(clipboardText(), byKey);
}

}  // namespace
