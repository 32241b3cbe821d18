/*
 * Puts a rank test beside a t-test already shown: one more column in its table and one more line
 * in its sentence. AddRankTest calls AddColumn first, which brings every row to the new width;
 * SetCell and SetText then write to the last column and rely on that width. A figure whose label
 * the table already has goes into that row, and any other starts a row at the end.
 */
#include "ttest/shown_rank_test.h"

#include <algorithm>
#include <cmath>

#include "calc/decimal_separator.h"

namespace {

const QString kColumn = QStringLiteral("Rank test");

// One more column for every row, the t-test's own first column named.
void AddColumn(ResultTable& table)
{
    // A table of one test has an empty heading, which would leave its column unnamed beside the
    // new one. The headings "Welch" and "Student" of two groups stay.
    if (table.columns.size() == 1 && table.columns.front().isEmpty())
        table.columns.front() = QStringLiteral("t-test");
    table.columns.append(kColumn);
    for (ResultRow& row : table.rows) {
        // Both lists of a row grow in step, as the cells are later set by index in both.
        while (row.shown.size() < table.columns.size()) {
            row.shown.append(QString());
            row.accurate.append(QString());
        }
    }
}

// The rank test's value in its column of the row so named, or of a new row.
void SetCell(ResultTable& table, const QString& label, Formatter format, double value)
{
    const int columns = static_cast<int>(table.columns.size());
    // The label alone decides: "p" is found among the t-test's rows, so the two p values stand
    // side by side.
    auto row = std::find_if(table.rows.begin(), table.rows.end(), [&](const ResultRow& r) { return r.label == label; });
    if (row == table.rows.end()) {
        table.rows.push_back(FiguresRow(label, format, {}, columns));
        // Adding a row can move the others in memory, so the iterator is taken anew from the end.
        row = table.rows.end() - 1;
    }
    // A row of a single cell, made only to get the shown and the full-precision text the same way
    // as the rest of the table.
    const ResultRow figure = FiguresRow(label, format, {value}, 1);
    row->shown[columns - 1] = figure.shown.front();
    row->accurate[columns - 1] = figure.accurate.front();
}

// Always adds a row, without a search for the label. The formatter is never called, as no values
// are given.
void SetText(ResultTable& table, const QString& label, const QString& text)
{
    table.rows.push_back(FiguresRow(label, FormatFigure, {}, static_cast<int>(table.columns.size())));
    table.rows.back().shown.back() = text;
    table.rows.back().accurate.back() = text;
}

QString TestName(TestDesign design)
{
    return design == TestDesign::TwoSamples ? QStringLiteral("Wilcoxon\u2013Mann\u2013Whitney")
                                            : QStringLiteral("Wilcoxon signed-rank");
}

// One sample and pairs share the signed-rank test and so its letter. The letter is also the label
// of the statistic's row.
QString StatisticName(TestDesign design)
{
    return design == TestDesign::TwoSamples ? QStringLiteral("W") : QStringLiteral("V");
}

// "Wilcoxon–Mann–Whitney W = 25.5, p = .069, r_rb = −0.49, 95% CI [−0.78, −0.02]"
ReportSentence Sentence(const RankTestResult& result, TestDesign design, const TestOptions& options)
{
    const QString statistic = StatisticName(design);
    // Up to 15 digits without trailing zeros, so 25 reads "25" and 25.5 reads "25.5".
    const QString value = QString::number(result.statistic, 'g', 15);
    const QString pPart = QLatin1Char(' ') + ReportP(result.p) + QStringLiteral(", ");
    const QString rest =
        QStringLiteral(" = %1, %2 CI [%3, %4]")
            .arg(ReportNumber(result.rankBiserial.value, 2), ReportConfidence(options),
                 ReportNumber(result.rankBiserial.CI.lower, 2), ReportNumber(result.rankBiserial.CI.upper, 2));
    const QString start = TestName(design) + QLatin1Char(' ');
    // Both forms are put together from the same pieces, so a change to one has to be made in the
    // other. The pieces with figures are escaped because `pPart` can hold "< .001".
    return {start + statistic + QStringLiteral(" = ") + value + QStringLiteral(", p") + pPart + QStringLiteral("r_rb") +
                rest,
            start.toHtmlEscaped() + QStringLiteral("<i>") + statistic + QStringLiteral("</i> = ") + value +
                QStringLiteral(", <i>p</i>") + pPart.toHtmlEscaped() + QStringLiteral("<i>r</i><sub>rb</sub>") +
                rest.toHtmlEscaped()};
}

}  // namespace

void AddRankTest(ShownTest& shown, const RankOutcome& outcome, TestDesign design, const TestOptions& options)
{
    // Values that give the t-test results give a rank test too.
    if (!outcome.result)
        return;
    ResultTable& table = shown.table;
    AddColumn(table);
    const RankTestResult& result = *outcome.result;
    // A whole number, or a half where ties share their ranks.
    const auto statistic = [](double value, char separator) {
        return value == std::floor(value) ? FormatCount(value) : FormatDecimals(value, 1, separator);
    };
    // Has to follow AddColumn: before it, the last column is still the t-test's own, and its
    // figures would be overwritten.
    SetCell(table, StatisticName(design), statistic, result.statistic);
    SetCell(table, QStringLiteral("p"), FormatP, result.p);
    SetText(table, QStringLiteral("rank p from"),
            result.pValue == RankPValue::Exact ? QStringLiteral("exact distribution")
                                               : QStringLiteral("normal approximation"));
    SetCell(table, QStringLiteral("Hodges-Lehmann estimate"), FormatFigure, result.estimate);
    SetCell(table, QStringLiteral("HL CI lower"), FormatFigure, result.CI.lower);
    SetCell(table, QStringLiteral("HL CI upper"), FormatFigure, result.CI.upper);
    // This row appears only when the confidence asked for was not reached; the limits above are
    // shown all the same.
    if (!result.confidenceReached)
        SetText(table, QStringLiteral("HL CI"), QStringLiteral("too few values for the confidence: the widest"));
    SetCell(table, QStringLiteral("rank-biserial r"), FormatEffectSize, result.rankBiserial.value);
    SetCell(table, QStringLiteral("r_rb CI lower"), FormatEffectSize, result.rankBiserial.CI.lower);
    SetCell(table, QStringLiteral("r_rb CI upper"), FormatEffectSize, result.rankBiserial.CI.upper);
    // Written from the result, not from the table, so its figures take a point whatever separator
    // the table uses.
    const ReportSentence sentence = Sentence(result, design, options);
    shown.sentence.plain += QLatin1Char('\n') + sentence.plain;
    shown.sentence.html += QStringLiteral("<br>") + sentence.html;
}
