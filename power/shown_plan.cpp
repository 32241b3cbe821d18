/*
 * Turns a solved plan into what the window shows: a table whose rows carry each figure both
 * rounded and at full precision, and a sentence for a protocol. ShowPlan does this for a test of a
 * difference and ShowEquivalencePlan for an equivalence test; both build on the same small
 * formatters and on Sizes for the sentence's opening. The functions keep no state. Whether the
 * returned plan's `equivalence` is filled tells the window which kind it has, and so which
 * pictures it can draw.
 */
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
QString ShownD(double d)
{
    return QString::fromStdString(FormatDigits(d, 3, DecimalSeparator).text);
}

// A power is short of 1 however near it comes, and never reads as 1.
QString Power(double power, double whole, int decimals)
{
    // `whole` sets the scale: the sentence passes 100 and one decimal, so 0.80367 becomes 80.4,
    // and the table passes 1 and six decimals. The limit is scaled along with the power, so the
    // rule holds for percent too.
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
    // QString::number writes a point whatever the locale, so the separator is put in afterwards to
    // match the other figures.
    return QString::number(alpha, 'g', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator));
}

QString TestName(Alternative alternative)
{
    // TwoSided leaves the switch for the return at the end, so the function has an answer for a
    // value outside the enum as well.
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
    // One sample and pairs have a single count, so only n1 is read for them; for pairs it counts
    // pairs, not measurements.
    switch (settings.design) {
    case StudyDesign::OneSample:
        return QStringLiteral("With %1 in the sample").arg(Count(plan.n1));
    case StudyDesign::Paired:
        return QStringLiteral("With %1 pairs").arg(Count(plan.n1));
    case StudyDesign::TwoSample:
        break;
    }
    // Equal groups are named once: 19 and 19 give "With 19 per group (38 in all)", while 20 and 40
    // give "With 20 and 40 in the groups (60 in all)".
    if (plan.n1 == plan.n2)
        return QStringLiteral("With %1 per group (%2 in all)").arg(Count(plan.n1), Count(plan.nTotal));
    return QStringLiteral("With %1 and %2 in the groups (%3 in all)")
        .arg(Count(plan.n1), Count(plan.n2), Count(plan.nTotal));
}

// As a protocol writes it: α without its leading zero, power in percent.
QString Sentence(const PlanSettings& settings, const StudyPlan& plan)
{
    QString alpha = Alpha(plan.alpha);
    // Only a leading zero goes: 0.05 becomes .05, while a very small α such as 1e-05 begins with
    // its digit and stays whole.
    if (alpha.startsWith(QLatin1Char('0')))
        alpha.remove(0, 1);
    // All the texts go into one call of arg, which fills the markers in a single pass, so nothing
    // inserted is taken for a marker. The lone % after %4 is followed by a space and is therefore
    // left as it is.
    return QStringLiteral("%1, %2 at α = %3 has %4 % power to detect d = %5.")
        .arg(Sizes(settings, plan), TestName(settings.alternative), alpha, Power(plan.power, 100, 1), ShownD(plan.d));
}

// The unrounded value is passed beside its shown text, so that the full-precision copy does not
// repeat the rounding. Callers must give both from the same figure.
ResultRow Row(const QString& label, const QString& shown, double value)
{
    return {label, {shown}, {Accurate(value)}, false};
}

}  // namespace

ShownPlan ShowPlan(const PlanSettings& settings, const StudyPlan& plan)
{
    ResultTable table{{QString()}, {}};
    table.rows.push_back(Row(QStringLiteral("n per group"), Count(plan.n1), plan.n1));
    // The second group has its own row only when it differs; otherwise "n per group" already
    // speaks for both.
    if (settings.design == StudyDesign::TwoSample && plan.n2 != plan.n1)
        table.rows.push_back(Row(QStringLiteral("n group 2"), Count(plan.n2), plan.n2));
    table.rows.push_back(Row(QStringLiteral("n total"), Count(plan.nTotal), plan.nTotal));
    table.rows.push_back(Row(QStringLiteral("n exact"), Fixed(plan.nExact, 5), plan.nExact));
    table.rows.push_back(Row(QStringLiteral("power"), Power(plan.power, 1, 6), plan.power));
    table.rows.push_back(Row(QStringLiteral("d"), ShownD(plan.d), plan.d));
    table.rows.push_back(Row(QStringLiteral("alpha"), Alpha(plan.alpha), plan.alpha));
    table.rows.push_back(Row(QStringLiteral("critical t"), Fixed(plan.criticalT, 4), plan.criticalT));
    table.rows.push_back(Row(QStringLiteral("noncentrality"), Fixed(plan.noncentrality, 6), plan.noncentrality));
    table.rows.push_back(
        Row(QStringLiteral("DF"), QString::fromStdString(FormatDF(plan.DF, DecimalSeparator).text), plan.DF));
    // The empty last member marks this as a plan without equivalence, which lets the window offer
    // the picture of both hypotheses.
    return {settings, plan, table, Sentence(settings, plan), std::nullopt};
}

namespace {

// A bound or difference as typed, to six digits, with a true minus sign.
QString Typed(double value)
{
    // Six significant digits leave 19.2 as it is and shorten 1234567 to 1.23457e+06. Every hyphen
    // is replaced, so the exponent of 1e-05 gets the true minus sign as well.
    return QString::number(value, 'g', 6).replace(QLatin1Char('-'), QChar(0x2212));
}

QString BoundsText(const Interval& bounds)
{
    // Bounds that mirror each other exactly are written once: −19.2 and 19.2 give ±19.2, while −3
    // and 5 give [−3, 5].
    if (bounds.lower == -bounds.upper)
        return QStringLiteral("\u00b1") + Typed(bounds.upper);
    return QStringLiteral("[%1, %2]").arg(Typed(bounds.lower), Typed(bounds.upper));
}

// "With 19 per group (38 in all), equivalence by two one-sided t-tests
// (TOST) at α = .05 within ±19.2 has 80.4 % power when the true difference
// is −4 (SD 18)."
QString EquivalenceSentence(const PlanSettings& settings, const ShownPlan::Equivalence& equivalence,
                            const StudyPlan& sizes)
{
    QString alpha = Alpha(settings.alpha);
    if (alpha.startsWith(QLatin1Char('0')))
        alpha.remove(0, 1);
    const EquivalenceEffect& effect = equivalence.effect;
    // With inD the expected effect is already in units of the SD, so no SD is named; otherwise the
    // raw difference needs its SD beside it to be understood.
    const QString truth =
        equivalence.inD
            ? QStringLiteral("the true d is %1").arg(Typed(effect.expected))
            : QStringLiteral("the true difference is %1 (SD %2)").arg(Typed(effect.expected), Typed(effect.SD));
    // The "d " before the bounds gives their unit, as in "within d ±0.5"; for raw differences it
    // is empty and leaves no extra space.
    return QStringLiteral("%1, equivalence by two one-sided t-tests (TOST) at α = %2 within %3%4 has %5 % power "
                          "when %6.")
        .arg(Sizes(settings, sizes), alpha, equivalence.inD ? QStringLiteral("d ") : QString(),
             BoundsText(effect.bounds), Fixed(100 * equivalence.plan.at.power, 1), truth);
}

}  // namespace

ShownPlan ShowEquivalencePlan(const PlanSettings& settings, const ShownPlan::Equivalence& equivalence)
{
    const EquivalencePlan& plan = equivalence.plan;
    const EquivalenceEffect& effect = equivalence.effect;
    // The equivalence plan's figures are copied into a StudyPlan because Sizes and ShownPlan take
    // that type. d and the noncentrality are not set here, so readers must take the effect from
    // `equivalence` instead.
    StudyPlan sizes;
    sizes.n1 = plan.n1;
    sizes.n2 = plan.n2;
    sizes.nTotal = plan.nTotal;
    // The planned count of the first group is used here, and this table has no "n exact" row.
    sizes.nExact = plan.n1;
    sizes.power = plan.at.power;
    sizes.alpha = settings.alpha;
    sizes.criticalT = plan.at.criticalT;
    sizes.DF = plan.at.DF;
    ResultTable table{{QString()}, {}};
    table.rows.push_back(Row(QStringLiteral("n per group"), Count(plan.n1), plan.n1));
    if (settings.design == StudyDesign::TwoSample && plan.n2 != plan.n1)
        table.rows.push_back(Row(QStringLiteral("n group 2"), Count(plan.n2), plan.n2));
    table.rows.push_back(Row(QStringLiteral("n total"), Count(plan.nTotal), plan.nTotal));
    table.rows.push_back(Row(QStringLiteral("power"), Fixed(plan.at.power, 6), plan.at.power));
    table.rows.push_back(Row(QStringLiteral("alpha"), Alpha(settings.alpha), settings.alpha));
    // The bounds and the expected difference are shown by Typed, as in the sentence, so that the
    // table and the sentence give them in the same digits.
    table.rows.push_back(Row(QStringLiteral("lower bound"), Typed(effect.bounds.lower), effect.bounds.lower));
    table.rows.push_back(Row(QStringLiteral("upper bound"), Typed(effect.bounds.upper), effect.bounds.upper));
    table.rows.push_back(Row(QStringLiteral("expected difference"), Typed(effect.expected), effect.expected));
    table.rows.push_back(Row(QStringLiteral("critical t"), Fixed(plan.at.criticalT, 4), plan.at.criticalT));
    table.rows.push_back(Row(QStringLiteral("SE"), Fixed(plan.at.SE, 6), plan.at.SE));
    table.rows.push_back(
        Row(QStringLiteral("DF"), QString::fromStdString(FormatDF(plan.at.DF, DecimalSeparator).text), plan.at.DF));
    // Passing `equivalence` on makes the window disable the picture of both hypotheses, and it
    // gives showPictures the effect and the plan that the equivalence power curve is drawn from.
    return {settings, sizes, table, EquivalenceSentence(settings, equivalence, sizes), equivalence};
}
