#include "power/shown_plan.h"

#include <QLocale>

#include "calc/decimal_separator.h"
#include "stats/result_format.h"

namespace {

// Fixed decimals, and an exponent from 1e15 on, as the t-test's results.
QString Fixed(double value, int decimals)
{
    return QString::fromStdString(FormatDecimals(value, decimals, DecimalSeparator).text);
}

// d in three significant digits: a small d never reads 0.00.
QString EffectSize(double d)
{
    return QString::fromStdString(FormatDigits(d, 3, DecimalSeparator).text);
}

// A power is short of 1 however near it comes, and never reads as 1.
QString Power(double power, double whole, int decimals)
{
    return QString::fromStdString(FormatShortOf(whole * power, whole, decimals, DecimalSeparator).text);
}

QString Count(double n)
{
    return QString::fromStdString(FormatCount(n).text);
}

QString Accurate(double value)
{
    return QString::fromStdString(FormatFullPrecision(value));
}

// α as it is set: the shortest text that reads back as it, 0.05 and not
// 0.050000000000000003.
QString Alpha(double alpha)
{
    return QString::number(alpha, 'g', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator));
}

QString TestName(Alternative alternative)
{
    switch (alternative) {
    case Alternative::Less:
        return QStringLiteral("a one-sided t-test (less)");
    case Alternative::Greater:
        return QStringLiteral("a one-sided t-test (greater)");
    case Alternative::TwoSided:
        break;
    }
    return QStringLiteral("a two-sided t-test");
}

QString Sizes(const PlanSettings& settings, const StudyPlan& plan)
{
    switch (settings.design) {
    case StudyDesign::OneSample:
        return QStringLiteral("With %1 in the sample").arg(Count(plan.n1));
    case StudyDesign::Paired:
        return QStringLiteral("With %1 pairs").arg(Count(plan.n1));
    case StudyDesign::TwoSample:
        break;
    }
    if (plan.n1 == plan.n2)
        return QStringLiteral("With %1 per group (%2 in all)").arg(Count(plan.n1), Count(plan.nTotal));
    return QStringLiteral("With %1 and %2 in the groups (%3 in all)")
        .arg(Count(plan.n1), Count(plan.n2), Count(plan.nTotal));
}

// As a protocol writes it: α without its leading zero, power in percent.
QString Sentence(const PlanSettings& settings, const StudyPlan& plan)
{
    QString alpha = Alpha(plan.alpha);
    if (alpha.startsWith(QLatin1Char('0')))
        alpha.remove(0, 1);
    return QStringLiteral("%1, %2 at α = %3 has %4 % power to detect d = %5.")
        .arg(Sizes(settings, plan), TestName(settings.alternative), alpha, Power(plan.power, 100, 1),
             EffectSize(plan.d));
}

ResultRow Row(const QString& label, const QString& shown, double value)
{
    return {label, {shown}, {Accurate(value)}, false};
}

}  // namespace

ShownPlan ShowPlan(const PlanSettings& settings, const StudyPlan& plan)
{
    ResultTable table{{QString()}, {}};
    table.rows.push_back(Row(QStringLiteral("n per group"), Count(plan.n1), plan.n1));
    if (settings.design == StudyDesign::TwoSample && plan.n2 != plan.n1)
        table.rows.push_back(Row(QStringLiteral("n group 2"), Count(plan.n2), plan.n2));
    table.rows.push_back(Row(QStringLiteral("n total"), Count(plan.nTotal), plan.nTotal));
    table.rows.push_back(Row(QStringLiteral("n exact"), Fixed(plan.nExact, 5), plan.nExact));
    table.rows.push_back(Row(QStringLiteral("power"), Power(plan.power, 1, 6), plan.power));
    table.rows.push_back(Row(QStringLiteral("d"), EffectSize(plan.d), plan.d));
    table.rows.push_back(Row(QStringLiteral("alpha"), Alpha(plan.alpha), plan.alpha));
    table.rows.push_back(Row(QStringLiteral("critical t"), Fixed(plan.criticalT, 4), plan.criticalT));
    table.rows.push_back(Row(QStringLiteral("noncentrality"), Fixed(plan.noncentrality, 6), plan.noncentrality));
    table.rows.push_back(
        Row(QStringLiteral("DF"), QString::fromStdString(FormatDF(plan.DF, DecimalSeparator).text), plan.DF));
    return {settings, plan, table, Sentence(settings, plan)};
}
