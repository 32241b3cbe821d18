#include "table/column_header.h"

#include "calc/decimal_separator.h"

namespace {

// Every digit a typed Pc gives; beyond this many decimals a number is written
// in E notation, so that 1e-300 names its column in a few characters.
constexpr int kHeaderDecimals = 20;

QString Number(const DecimalNumber& number)
{
    return QString::fromStdString(DecimalText(number, DecimalSeparator, kHeaderDecimals));
}

QString Percent(const DecimalNumber& number)
{
    return Number(number) + QLatin1Char('%');
}

// Below a Pc of 50 alpha is 1 - the lower tail; where the tail has more
// decimals than a header shows, that difference is named as such.
QString UpperTail(const TablePc& pc)
{
    if (pc.side == TailSide::Upper)
        return Number(pc.tail);
    if (DecimalPlaces(pc.tail) <= kHeaderDecimals)
        return Number(Difference(DecimalConstant("1"), pc.tail));
    return QStringLiteral("1 - ") + Number(pc.tail);
}

}  // namespace

QStringList ColumnHeaderLines(const TablePc& pc)
{
    const QString dash = QStringLiteral("\u2013");
    const bool twoTailed = pc.side == TailSide::Upper;
    const DecimalNumber twoTails = Sum(pc.tail, pc.tail);
    return {QStringLiteral("1-tail \u03b1 ") + UpperTail(pc),
            QStringLiteral("2-tail \u03b1 ") + (twoTailed ? Number(twoTails) : dash),
            QStringLiteral("conf. ") +
                (twoTailed ? Percent(Difference(DecimalConstant("100"), Shifted(twoTails, 2))) : dash),
            QStringLiteral("Pc ") + Percent(pc.pc)};
}
