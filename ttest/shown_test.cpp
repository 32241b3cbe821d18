/*
 * Turns the results of a t-test into all that the window shows of it: table, sentence, graph, the
 * figures for the main window and those for planning the next study. The three Show functions take
 * one path: TableMaker collects the rows, Sentence writes the report, AddBayesFactor adds to both,
 * and Shown packs the whole. Rows appear in the order of these calls. The Bayes factor has to come
 * before Shown, which copies the plain sentence for the graph. The Report functions and FiguresRow
 * also serve the rank test and the equivalence test, so a change to them shows there too.
 */
#include "ttest/shown_test.h"

#include <cmath>
#include <cstdint>

#include "calc/decimal_number.h"
#include "calc/decimal_separator.h"
#include "calc/degrees_of_freedom.h"
#include "calc/number_format.h"
#include "stats/bayes_factor.h"
#include "stats/result_format.h"

namespace {

const QChar kMinus(0x2212);
const QString kInfinity = QStringLiteral("\u221e");
// An effect size without a value; its copy at full precision is NaN, which scripts read.
const QString kNoValue = QStringLiteral("\u2013");

// The text for the eye, in the window's decimal separator; Accurate gives the copy at full
// precision that each cell keeps beside it.
QString Shown(Formatter format, double value)
{
    return QString::fromStdString(format(value, DecimalSeparator).text);
}

QString Accurate(double value)
{
    return QString::fromStdString(FormatFullPrecision(value));
}

// The rows of one or two tests, a column each.
class TableMaker {
public:
    using TestFigure = double TTest::*;

    explicit TableMaker(QStringList columns)
    {
        table.columns = std::move(columns);
        // Counts the columns of the t-tests alone: AddRankTest later adds a heading to `columns`
        // but leaves this number as it is.
        table.testColumns = static_cast<int>(table.columns.size());
    }

    // The one sample's row is its mean less mu0; the others show the
    // difference of the means itself, the centre of the interval beside it.
    void addTests(const std::vector<const TTest*>& tests, const QString& differenceLabel, TestFigure shownDifference)
    {
        // Each figure is named by a pointer to the member, so one loop in addRow reads it from
        // every test. The tests have to come in the order of the table's columns.
        addRow(QStringLiteral("t"), FormatT, tests, &TTest::t);
        addRow(QStringLiteral("DF"), FormatDF, tests, &TTest::DF);
        addRow(QStringLiteral("p"), FormatP, tests, &TTest::p);
        addRow(QStringLiteral("p (less)"), FormatP, tests, &TTest::pLess);
        addRow(QStringLiteral("p (greater)"), FormatP, tests, &TTest::pGreater);
        addRow(differenceLabel, FormatFigure, tests, shownDifference);
        addRow(QStringLiteral("SE"), FormatFigure, tests, &TTest::SE);
        // The limits lie inside the interval, where a pointer to a member of TTest does not reach,
        // so they are collected by hand.
        std::vector<double> lower;
        std::vector<double> upper;
        for (const TTest* test : tests) {
            lower.push_back(test->CI.lower);
            upper.push_back(test->CI.upper);
        }
        addValues(QStringLiteral("CI lower"), FormatFigure, lower, false);
        addValues(QStringLiteral("CI upper"), FormatFigure, upper, false);
    }

    void addEffect(const QString& name, const EffectSize& effect)
    {
        // An effect size does not depend on which test is used, so it is one value, marked as
        // belonging to both tests.
        addValues(name, FormatEffectSize, {effect.value}, true);
        addValues(name + QStringLiteral(" CI lower"), FormatEffectSize, {effect.CI.lower}, true);
        addValues(name + QStringLiteral(" CI upper"), FormatEffectSize, {effect.CI.upper}, true);
        if (effect.status == EffectStatus::CorrectionUndefined) {
            // Counts back to the three rows just added, so nothing may be added in between. Only
            // the shown texts change; the copies at full precision stay.
            const auto rows = table.rows.end() - 3;
            rows[0].shown[0] = kNoValue + QStringLiteral(" (undefined at DF 1)");
            rows[1].shown[0] = kNoValue;
            rows[2].shown[0] = kNoValue;
        }
    }

    void addGroup(const QString& name, const GroupSummary& group)
    {
        // A count has no decimals, so the separator that every formatter is given goes unused.
        const auto count = [](double n, char) { return FormatCount(n); };
        addValues(name + QStringLiteral(" n"), count, {group.n}, true);
        addValues(name + QStringLiteral(" mean"), FormatFigure, {group.mean}, true);
        addValues(name + QStringLiteral(" SD"), FormatFigure, {group.SD}, true);
        addValues(name + QStringLiteral(" SE"), FormatFigure, {group.SE}, true);
    }

    // A row of the last column alone: the one test's, or Student's of two.
    void addLastColumn(const QString& label, const QString& shown, const QString& accurate)
    {
        ResultRow row{label, {}, {}, false};
        // Stops one cell short of the full width, which leaves the last for the value: with two
        // columns, one empty cell and then the figure.
        while (row.shown.size() + 1 < table.columns.size()) {
            row.shown.append(QString());
            row.accurate.append(QString());
        }
        row.shown.append(shown);
        row.accurate.append(accurate);
        table.rows.push_back(std::move(row));
    }

    ResultTable table;

private:
    void addRow(const QString& label, Formatter format, const std::vector<const TTest*>& tests, TestFigure value)
    {
        std::vector<double> values;
        for (const TTest* test : tests)
            values.push_back(test->*value);
        addValues(label, format, values, false);
    }

    void addValues(const QString& label, Formatter format, const std::vector<double>& values, bool bothTests)
    {
        table.rows.push_back(FiguresRow(label, format, values, static_cast<int>(table.columns.size()), bothTests));
    }
};

}  // namespace

// A report's figures: two decimals, a true minus sign, a point; an exponent
// where the results take one.
QString ReportNumber(double value, int decimals)
{
    // Infinity is written as its sign before any rounding to decimals; a limit of an interval may
    // be infinite.
    if (std::isinf(value))
        return value < 0 ? kMinus + kInfinity : kInfinity;
    QString text = QString::fromStdString(FormatDecimals(value, decimals, '.').text);
    if (text.startsWith(QLatin1Char('-')))
        text = kMinus + text.mid(1);
    return text;
}

QString ReportDF(double DF)
{
    // A whole DF is written without decimals, any other with two: 18 reads "18", and 17.776 reads
    // "17.78".
    return DF == std::floor(DF) ? QString::number(DF, 'f', 0) : ReportNumber(DF, 2);
}

// p without its leading zero, "< .001" below .001.
QString ReportP(double p)
{
    // Asked of p itself, not of its rounded text: 0.0009996 would round to "0.001" but still reads
    // "< .001".
    if (p < 0.001)
        return QStringLiteral("< .001");
    const QString text = ReportNumber(p, 3);
    // A p such as 0.9996 rounds to "1.000". Without this case, cutting the first character below
    // would leave "= .000".
    if (text == QLatin1String("1.000"))
        return QStringLiteral("> .999");
    // The relation sign is part of the text, so callers put only a blank between "p" and this:
    // 0.0794 gives "= .079".
    return QStringLiteral("= ") + text.mid(1);
}

// The confidence as typed, in its digits: 99.99999999999999999 is not 100.
QString ReportConfidence(const TestOptions& options)
{
    constexpr std::int64_t kMostDecimals = 20;
    return QString::fromStdString(DecimalText(options.confidence.pc, '.', kMostDecimals)) + QLatin1Char('%');
}

namespace {

// "Welch's t(17.78) = −1.86, p = .079, 95% CI [−3.37, 0.21], d = −0.83, 95% CI [−1.74, 0.10]"
ReportSentence Sentence(const QString& testName, const TTest& test, const QString& effectName,
                        const QString& effectHtml, const EffectSize& effect, const TestOptions& options)
{
    // Only the confidence is filled in here. The places %2 and %3 stay open, and the template
    // serves twice: for the interval of the difference and for that of the effect size.
    const QString interval = QStringLiteral("%1 CI [%2, %3]").arg(ReportConfidence(options));
    const QString testPart = QStringLiteral("(%1) = %2, ").arg(ReportDF(test.DF), ReportNumber(test.t, 2));
    const QString pPart = QLatin1Char(' ') + ReportP(test.p) + QStringLiteral(", ") +
                          interval.arg(ReportNumber(test.CI.lower, 2), ReportNumber(test.CI.upper, 2)) +
                          QStringLiteral(", ");
    const QString effectPart = QStringLiteral(" = ") + ReportNumber(effect.value, 2) + QStringLiteral(", ") +
                               interval.arg(ReportNumber(effect.CI.lower, 2), ReportNumber(effect.CI.upper, 2));
    // Without a name the sentence starts at the t, with no blank before it.
    const QString start = testName.isEmpty() ? QString() : testName + QLatin1Char(' ');
    return {start + QLatin1Char('t') + testPart + QLatin1Char('p') + pPart + effectName + effectPart,
            // As rich text "< .001" would open a tag and swallow the rest.
            (start.toHtmlEscaped() + QStringLiteral("<i>t</i>") + testPart.toHtmlEscaped() +
             QStringLiteral("<i>p</i>") + pPart.toHtmlEscaped() + effectHtml + effectPart.toHtmlEscaped())};
}

MainWindowTest ForMainWindow(const TTest& test, const QString& testName)
{
    // The shown text can hold a true minus sign; the main window is handed a plain hyphen instead.
    const QString t = Shown(FormatT, test.t).replace(kMinus, QLatin1Char('-'));
    const QString DF = Shown(FormatDF, test.DF);
    const double whole = std::floor(test.DF);
    // Written as a negated range so that NaN, which fails every comparison, is refused as well. It
    // has to come before the cast, as a double outside the range of int has no defined result
    // there. The t is handed over even without a DF.
    if (!(whole >= kMinDF && whole <= kMaxDF))
        return {t, std::nullopt, QStringLiteral("DF %1 is beyond the main window's %2").arg(DF).arg(kMaxDF)};
    const int wholeDF = static_cast<int>(whole);
    if (whole == test.DF)
        return {t, wholeDF, QStringLiteral("DF %1").arg(wholeDF)};
    // A broken DF is rounded down and the note says so: 17.78 becomes 17. The t distribution has
    // heavier tails at fewer DF, so the p found there is not too small.
    return {t, wholeDF, QStringLiteral("DF %1 (%2 %3 rounded down)").arg(wholeDF).arg(testName, DF)};
}

const QString kDz = QStringLiteral("<i>d</i><sub>z</sub>");

// The Bayes factor's names by the alternative's side: its row, its
// reciprocal's row, and in the sentence (with subscripts of its own, so
// that the formatted sentence reads as the plain one).
struct BayesNames {
    QString row;
    QString reciprocalRow;
    QString sentence;
};

// The table's names keep to plain characters, while the sentence's has subscripts. In the
// reciprocal's name the two sides change places.
BayesNames BayesFactorNames(Alternative side)
{
    switch (side) {
    case Alternative::Greater:
        return {QStringLiteral("BF+0"), QStringLiteral("BF0+"), QStringLiteral("BF\u208a\u2080")};
    case Alternative::Less:
        return {QStringLiteral("BF-0"), QStringLiteral("BF0-"), QStringLiteral("BF\u208b\u2080")};
    case Alternative::TwoSided:
        break;
    }
    return {QStringLiteral("BF10"), QStringLiteral("BF01"), QStringLiteral("BF\u2081\u2080")};
}

// The default Bayes factor of the test's t (Student's for two groups, whose
// model has equal variances: `model` says so) at the options' prior and side:
// its rows in the last column and its words at the sentence's end. None for a
// prior scale that is not one.
void AddBayesFactor(TableMaker& maker, ReportSentence& sentence, const TTest& test, double N,
                    const TestOptions& options, const QString& model)
{
    const BayesFactor factor = JzsBayesFactor(test.t, N, test.DF, options.priorScale, options.alternative);
    // A factor too large or too small for a double is still shown, as every text below is made
    // from its logarithm. With any other status neither the table nor the sentence is touched.
    if (factor.status != BayesFactorStatus::Value && factor.status != BayesFactorStatus::BeyondDouble)
        return;
    const BayesNames names = BayesFactorNames(options.alternative);
    const auto shown = [](double logValue) {
        return QString::fromStdString(FormatBayesFactor(logValue, 6, DecimalSeparator).text);
    };
    const auto accurate = [](double logValue) {
        return QString::fromStdString(FormatBayesFactorFullPrecision(logValue));
    };
    maker.addLastColumn(names.row, shown(factor.logValue), accurate(factor.logValue));
    // The logarithm of 1/BF is that of BF with its sign turned, so the reciprocal needs no
    // division and cannot overflow: a factor of 3 has the log 1.0986, and -1.0986 gives 0.333.
    maker.addLastColumn(names.reciprocalRow, shown(-factor.logValue), accurate(-factor.logValue));
    maker.addLastColumn(QStringLiteral("Prior scale r"), Shown(FormatFigure, options.priorScale),
                        Accurate(options.priorScale));
    // The sentence takes three digits and a point, the table six digits and its own separator.
    QString figure = QString::fromStdString(FormatBayesFactor(factor.logValue, 3, '.').text);
    figure.replace(QLatin1Char('-'), kMinus);
    // `model` brings its own "; " at the end, so an empty one leaves just the prior in the
    // brackets.
    const QString rest = QStringLiteral(" = ") + figure + QStringLiteral(" (") + model +
                         QStringLiteral("Cauchy prior, r = ") + QString::number(options.priorScale, 'g', 3) +
                         QLatin1Char(')');
    sentence.plain += QStringLiteral(", ") + names.sentence + rest;
    sentence.html += (QStringLiteral(", ") + names.sentence + rest).toHtmlEscaped();
}

// The test seen as a graph (the t of the test the sentence reports, at its
// DF, with the rejection region at the confidence's alpha) and as the ground
// of the next study's plan.
ShownTest Shown(ResultTable table, ReportSentence sentence, const TTest& test, const QString& DFName,
                const TestOptions& options, StudyDesign design, const EffectSize& d)
{
    // The share outside the confidence, 0.05 at 95%, used alike for the graph, the next study's
    // plan and later the equivalence test.
    const double alpha = ConfidenceAlpha(options.confidence);
    // Takes its copy of the plain sentence here, before the sentence is moved into the result
    // below. Lines added later by the rank test or the equivalence test do not reach the graph.
    TTestFigures graph{test.DF, test.t, options.alternative, alpha, sentence.plain};
    NextStudy next{design, options.alternative, alpha, d.value};
    // The values follow the order of ShownTest's fields. The empty braces are the bases for
    // equivalence, which each Show function sets afterwards.
    return {std::move(table),
            std::move(sentence),
            ForMainWindow(test, DFName),
            std::move(graph),
            next,
            {},
            100 * ConfidenceLevel(options.confidence)};
}

}  // namespace

ResultRow FiguresRow(const QString& label, Formatter format, const std::vector<double>& values, int columns,
                     bool bothTests)
{
    // The mark for both tests is dropped in a table of one column, where there is no second test
    // to share the value.
    ResultRow row{label, {}, {}, bothTests && columns > 1};
    for (const double value : values) {
        row.shown.append(Shown(format, value));
        row.accurate.append(Accurate(value));
    }
    // Values fill the columns from the left and empty cells the rest: one value in a table of two
    // columns leaves the second cell empty. Callers that write a cell by its index rely on the
    // full width.
    while (row.shown.size() < columns) {
        row.shown.append(QString());
        row.accurate.append(QString());
    }
    return row;
}

ShownTest ShowOneSample(const OneSampleResult& result, const TestOptions& options, const GroupNames& names)
{
    // A single column with an empty heading; AddRankTest looks for just this to name it "t-test".
    TableMaker maker({QString()});
    maker.addTests({&result.test}, QStringLiteral("mean \u2212 \u03bc0"), &TTest::difference);
    maker.addEffect(QStringLiteral("d"), result.effect.d);
    ReportSentence sentence = Sentence(QStringLiteral("One-sample"), result.test, QStringLiteral("d"),
                                       QStringLiteral("<i>d</i>"), result.effect.d, options);
    // For one sample the N of the Bayes factor is the number of values. No words on the model are
    // needed, so that text stays empty.
    AddBayesFactor(maker, sentence, result.test, result.group.n, options, {});
    maker.addGroup(names.first, result.group);
    ShownTest shown = Shown(maker.table, sentence, result.test, QStringLiteral("the test's"), options,
                            StudyDesign::OneSample, result.effect.d);
    // Based on the mean less mu0, not on the mean itself, so the equivalence bounds lie around
    // mu0.
    shown.equivalence = {{result.test.difference, result.test.SE, result.test.DF, result.group.SD, DSD::Sample}};
    return shown;
}

ShownTest ShowPaired(const PairedResult& result, const TestOptions& options, const GroupNames& names)
{
    TableMaker maker({QString()});
    maker.addTests({&result.test}, QStringLiteral("mean difference"), &TTest::estimate);
    maker.addEffect(QStringLiteral("d_z"), result.effect.d);
    maker.addEffect(QStringLiteral("g_z"), result.effect.g);
    ReportSentence sentence =
        Sentence(QStringLiteral("Paired"), result.test, QStringLiteral("d_z"), kDz, result.effect.d, options);
    // What counts is the number of differences, one for each pair, not the values of both groups
    // together.
    AddBayesFactor(maker, sentence, result.test, result.differences.n, options, {});
    // The two groups are optional in a paired result; their rows are left out where it does not
    // have them, while the differences always get theirs.
    if (result.group1)
        maker.addGroup(names.first, *result.group1);
    if (result.group2)
        maker.addGroup(names.second, *result.group2);
    maker.addGroup(QStringLiteral("differences"), result.differences);
    ShownTest shown = Shown(maker.table, sentence, result.test, QStringLiteral("the test's"), options,
                            StudyDesign::Paired, result.effect.d);
    shown.equivalence = {
        {result.test.estimate, result.test.SE, result.test.DF, result.differences.SD, DSD::Differences}};
    return shown;
}

ShownTest ShowTwoSamples(const TwoSampleResult& result, const TestOptions& options, const GroupNames& names)
{
    TableMaker maker({QStringLiteral("Welch"), QStringLiteral("Student")});
    // Welch before Student, as in the headings above; the rows carry no names of their own, so a
    // swap here would put figures under the wrong test.
    maker.addTests({&result.welch, &result.student}, QStringLiteral("mean difference"), &TTest::estimate);
    maker.addEffect(QStringLiteral("d"), result.effect.d);
    maker.addEffect(QStringLiteral("g"), result.effect.g);
    ReportSentence sentence = Sentence(QStringLiteral("Welch's"), result.welch, QStringLiteral("d"),
                                       QStringLiteral("<i>d</i>"), result.effect.d, options);
    const double n1 = result.group1.n;
    const double n2 = result.group2.n;
    // The Bayes factor takes Student's t, though the sentence reports Welch's, and the added words
    // say so. Two groups count as n1 * n2 / (n1 + n2) values: 10 and 40 give 400 / 50 = 8.
    AddBayesFactor(maker, sentence, result.student, n1 * n2 / (n1 + n2), options,
                   QStringLiteral("Student's t, equal variances; "));
    maker.addGroup(names.first, result.group1);
    maker.addGroup(names.second, result.group2);
    // The graph and the main window's figures follow Welch's test, the one in the sentence.
    ShownTest shown = Shown(maker.table, sentence, result.welch, QStringLiteral("Welch's"), options,
                            StudyDesign::TwoSample, result.effect.d);
    // One basis for each column, in the same order. Welch's bounds in d go by the averaged SD and
    // Student's by the pooled one, so the same typed bounds can become different raw ones.
    // AddEquivalence reports the first in its sentence.
    shown.equivalence = {{result.welch.estimate, result.welch.SE, result.welch.DF,
                          AverageSD(result.group1, result.group2), DSD::Average},
                         {result.student.estimate, result.student.SE, result.student.DF,
                          PooledSD(result.group1, result.group2), DSD::Pooled}};
    return shown;
}
