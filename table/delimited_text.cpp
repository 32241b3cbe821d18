/*
 * Writes cells of the table as delimited text, a header line and then one line for each row asked
 * for. DelimitedText takes the texts from the model and hands them to Line, which respells them if
 * asked, then quotes and joins them. TableAsCsv is the same path with every row, column and cell
 * included.
 */
#include "table/delimited_text.h"

#include <QStringList>
#include <numeric>

#include "calc/decimal_separator.h"
#include "table/critical_values_model.h"

namespace {

// Column headers hold line breaks and so come out quoted. A quote inside a quoted field is
// doubled: a"b becomes "a""b".
QString Field(const QString& text, QChar separator)
{
    const bool quoted = text.contains(separator) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString Ascii(const QString& shown)
{
    // Tested before the replacements, so that a cell without a value becomes an empty field, while
    // a dash within a header becomes "-".
    if (shown == CriticalValuesModel::kNoValue)
        return {};
    QString text = shown;
    text.replace(QStringLiteral("\u03b1"), QStringLiteral("alpha"));
    // R and Python read "Inf" as infinity, so that the DF column stays numeric.
    text.replace(QStringLiteral("\u221e"), QStringLiteral("Inf"));
    text.replace(QStringLiteral("\u2013"), QStringLiteral("-"));
    return text;
}

QString Line(const QStringList& fields, QChar separator, Spelling spelling)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(Field(spelling == Spelling::Ascii ? Ascii(field) : field, separator));
    return quoted.join(separator) + QLatin1Char('\n');
}

}  // namespace

QString DelimitedText(const CriticalValuesModel& model, const QList<int>& rows, const QList<int>& columns,
                      QChar separator, Spelling spelling, const std::function<bool(int row, int column)>& included)
{
    QStringList header{QStringLiteral("DF")};
    for (const int column : columns)
        header.append(model.columnHeaderLines(column).join(QLatin1Char('\n')));
    QString text = Line(header, separator, spelling);
    for (const int row : rows) {
        QStringList fields{CriticalValuesModel::RowTitle(row)};
        // A cell left out still takes up an empty field, which keeps the later ones under their
        // headers.
        for (const int column : columns)
            fields.append(included(row, column) ? model.cellText(row, column) : QString());
        text += Line(fields, separator, spelling);
    }
    return text;
}

QString TableAsCsv(const CriticalValuesModel& model)
{
    QList<int> rows(model.rowCount());
    std::iota(rows.begin(), rows.end(), 0);
    QList<int> columns(model.columnCount());
    std::iota(columns.begin(), columns.end(), 0);
    // With a decimal comma, a semicolon parts the fields, so that a number such as 12,706 needs no
    // quotes.
    const QChar separator = DecimalSeparator == ',' ? QLatin1Char(';') : QLatin1Char(',');
    return DelimitedText(model, rows, columns, separator, Spelling::Ascii, [](int, int) { return true; });
}
