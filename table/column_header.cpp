#include "table/column_header.h"

#include "calc/number_format.h"

QString ShortDecimal(double value, int decimals)
{
    QString text = QString::fromStdString(FormatHalfEven(value, decimals));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (!text.back().isDigit())
        text.chop(1);  // the separator
    return text;
}

namespace {

// A tail alpha = (100 - Pc) / 100 carries the rounding of Pc, about 1e-16.
constexpr int kTailDecimals = 15;
constexpr int kPercentDecimals = kTailDecimals - 2;

QString Tail(double value)
{
    return ShortDecimal(value, kTailDecimals);
}

QString Percent(double value)
{
    return ShortDecimal(value, kPercentDecimals) + QLatin1Char('%');
}

}  // namespace

QStringList ColumnHeaderLines(double alpha)
{
    const QString dash = QStringLiteral("\u2013");
    const bool twoTailed = alpha <= 0.5;
    return {QStringLiteral("one-tailed \u03b1 ") + Tail(alpha),
            QStringLiteral("two-tailed 2\u03b1 ") + (twoTailed ? Tail(2 * alpha) : dash),
            QStringLiteral("confidence ") + (twoTailed ? Percent(100 - 200 * alpha) : dash),
            QStringLiteral("Pc ") + Percent(100 - 100 * alpha)};
}
