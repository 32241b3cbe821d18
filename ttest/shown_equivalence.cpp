/*
 * Tests equivalence for each column of a t-test already shown, and adds the rows and a sentence to
 * it. AddEquivalence makes the bounds raw where they were typed in d and collects one ColumnTost
 * for each basis. The table and the sentence are touched only after every column has a value, so a
 * failure leaves the shown test as it was. AddRows writes all columns, while TostSentence reports
 * the first alone.
 */
#include "ttest/shown_equivalence.h"

#include "calc/decimal_separator.h"

namespace {

const QChar kMinus(0x2212);

struct ColumnTost {
    Interval bounds;  // raw
    Equivalence tost;
};

// A bound as typed, or as made from d, to six digits.
QString Bound(double value)
{
    // Every hyphen becomes a true minus, that of an exponent too: 0.00001 reads "1e−05".
    return QString::number(value, 'g', 6).replace(QLatin1Char('-'), kMinus);
}

// "±0.5" for symmetric bounds, "[−0.2, 0.5]" for others.
QString Bounds(const Interval& bounds)
{
    if (bounds.lower == -bounds.upper)
        return QStringLiteral("\u00b1") + Bound(bounds.upper);
    return QStringLiteral("[%1, %2]").arg(Bound(bounds.lower), Bound(bounds.upper));
}

// The same symbol for the plain sentence and for the rich one, where its subscript is formatted.
struct DName {
    QString plain;
    QString html;
};

// The name follows the SD that d is measured in: the sample's and the pooled SD both give a plain
// d, the SD of the differences and the averaged one their own subscripts.
DName DNameOf(DSD kind)
{
    switch (kind) {
    case DSD::Differences:
        return {QStringLiteral("d_z"), QStringLiteral("<i>d</i><sub>z</sub>")};
    case DSD::Average:
        return {QStringLiteral("d_av"), QStringLiteral("<i>d</i><sub>av</sub>")};
    case DSD::Sample:
    case DSD::Pooled:
        break;
    }
    return {QStringLiteral("d"), QStringLiteral("<i>d</i>")};
}

QString SDNote(const EquivalenceBasis& basis)
{
    // Written with DecimalSeparator, as the table's figures are; the figures of the sentence below
    // take a point.
    const QString SD = QString::fromStdString(FormatFigure(basis.SD, DecimalSeparator).text);
    switch (basis.kind) {
    case DSD::Sample:
        return QStringLiteral("Bounds in d: in the sample's SD, %1").arg(SD);
    case DSD::Differences:
        return QStringLiteral("Bounds in d_z: in the SD of the differences, %1").arg(SD);
    case DSD::Pooled:
        return QStringLiteral("Student: bounds in d, in the pooled SD, %1").arg(SD);
    case DSD::Average:
        return QStringLiteral("Welch: bounds in d_av, in \u221a((SD\u2081\u00b2 + SD\u2082\u00b2)/2), %1").arg(SD);
    }
    return {};
}

// "Not shown equivalent within ±0.5 (TOST): lower bound t(17.78) = −1.27,
// p = .890; upper bound t(17.78) = −2.45, p = .012; 90% CI [−3.05, −0.11]"
ReportSentence TostSentence(const EquivalenceBasis& basis, const ColumnTost& column, const EquivalenceBounds& typed,
                            double confidencePercent)
{
    ReportSentence sentence;
    // Both forms of the sentence grow together. Only the rich one is escaped, since the "<" that
    // ReportP gives for a small p would be read as markup there.
    const auto add = [&sentence](const QString& text) {
        sentence.plain += text;
        sentence.html += text.toHtmlEscaped();
    };
    const auto addItalic = [&sentence](const QString& letter) {
        sentence.plain += letter;
        sentence.html += QStringLiteral("<i>") + letter + QStringLiteral("</i>");
    };
    add(column.tost.equivalent ? QStringLiteral("Equivalent within ") : QStringLiteral("Not shown equivalent within "));
    // Bounds typed in d are given as typed, with the raw ones they became in brackets, as in "d
    // ±0.5 (±1)". The name goes round `add`, which would escape its tags.
    if (typed.units == BoundUnits::D) {
        const DName name = DNameOf(basis.kind);
        sentence.plain += name.plain;
        sentence.html += name.html;
        add(QLatin1Char(' ') + Bounds(typed.bounds) + QStringLiteral(" (") + Bounds(column.bounds) + QLatin1Char(')'));
    } else {
        add(Bounds(column.bounds));
    }
    add(QStringLiteral(" (TOST): "));
    const QString DF = ReportDF(basis.DF);
    for (const auto& [name, test] : {std::pair{QStringLiteral("lower bound "), column.tost.lower},
                                     std::pair{QStringLiteral("upper bound "), column.tost.upper}}) {
        add(name);
        addItalic(QStringLiteral("t"));
        add(QStringLiteral("(%1) = %2, ").arg(DF, ReportNumber(test.t, 2)));
        addItalic(QStringLiteral("p"));
        add(QLatin1Char(' ') + ReportP(test.p) + QStringLiteral("; "));
    }
    // Each of the two one-sided tests runs at the full alpha, so the interval that matches them
    // leaves out alpha on both sides: 95 gives 2 * 95 - 100 = 90. Fifteen digits hide the rounding
    // of the doubles: 99.9 gives "99.8", not 99.80000000000001.
    add(QStringLiteral("%1% CI [%2, %3]")
            .arg(QString::number(2 * confidencePercent - 100, 'g', 15), ReportNumber(column.tost.CI.lower, 2),
                 ReportNumber(column.tost.CI.upper, 2)));
    return sentence;
}

void AddRows(ResultTable& table, const std::vector<ColumnTost>& columns)
{
    // The count is the table's, not that of the tests: where a rank test has added its column,
    // FiguresRow fills the cell there with an empty text.
    const int count = static_cast<int>(table.columns.size());
    const auto row = [&](const char* label, Formatter format, auto figure) {
        std::vector<double> values;
        for (const ColumnTost& column : columns)
            values.push_back(figure(column.tost));
        table.rows.push_back(FiguresRow(QString::fromUtf8(label), format, values, count));
    };
    row("TOST t lower", FormatT, [](const Equivalence& tost) { return tost.lower.t; });
    row("TOST p lower", FormatP, [](const Equivalence& tost) { return tost.lower.p; });
    row("TOST t upper", FormatT, [](const Equivalence& tost) { return tost.upper.t; });
    row("TOST p upper", FormatP, [](const Equivalence& tost) { return tost.upper.p; });
    row("TOST p", FormatP, [](const Equivalence& tost) { return tost.p; });
    row("TOST CI lower", FormatFigure, [](const Equivalence& tost) { return tost.CI.lower; });
    row("TOST CI upper", FormatFigure, [](const Equivalence& tost) { return tost.CI.upper; });
    // Built by hand, as its cells are words and FiguresRow takes only numbers.
    ResultRow equivalent{QStringLiteral("equivalent"), {}, {}, false};
    for (const ColumnTost& column : columns) {
        const QString answer = column.tost.equivalent ? QStringLiteral("yes") : QStringLiteral("no");
        equivalent.shown.append(answer);
        equivalent.accurate.append(answer);
    }
    table.rows.push_back(std::move(equivalent));
}

}  // namespace

ShownEquivalence AddEquivalence(ShownTest& shown, const EquivalenceBounds& bounds)
{
    ShownEquivalence result;
    std::vector<ColumnTost> columns;
    // The alpha of the t-test itself, so that both tests answer to the same confidence.
    const double alpha = shown.graph.alpha;
    for (const EquivalenceBasis& basis : shown.equivalence) {
        // Bounds typed as a difference are raw already and go to the test unchanged.
        ColumnTost column{bounds.bounds, {}};
        if (bounds.units == BoundUnits::D) {
            const BoundsOutcome raw = BoundsFromD(bounds.bounds, basis.SD);
            // The notes gathered from earlier columns are dropped with the result, so a status
            // other than Value comes back alone.
            if (raw.status != EquivalenceStatus::Value)
                return {raw.status, {}};
            column.bounds = raw.bounds;
            result.SDNote += (result.SDNote.isEmpty() ? QString() : QStringLiteral("; ")) + SDNote(basis);
        }
        const EquivalenceOutcome outcome = EquivalenceTest({basis.estimate, basis.SE, basis.DF, column.bounds, alpha});
        if (outcome.status != EquivalenceStatus::Value)
            return {outcome.status, {}};
        column.tost = outcome.result;
        columns.push_back(column);
    }
    // Without a basis there is no first column to report; the status stays Value and nothing is
    // added.
    if (columns.empty())
        return result;
    AddRows(shown.table, columns);
    // For two groups the first basis is Welch's, the test that the sentence before this one
    // reports. The bases and the collected columns share one order, so both fronts belong to the
    // same test.
    const ReportSentence sentence =
        TostSentence(shown.equivalence.front(), columns.front(), bounds, shown.confidencePercent);
    shown.sentence.plain += QLatin1Char('\n') + sentence.plain;
    shown.sentence.html += QStringLiteral("<br>") + sentence.html;
    return result;
}
