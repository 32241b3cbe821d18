/*
 * Turns a ResultTable into tab-separated text or into the items of a Qt model. TableText takes
 * either the shown or the full-precision strings, ShowResultTable only the shown ones. Neither
 * keeps anything between calls.
 */
#include "desktop/result_table.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

QString TableText(const ResultTable& table, bool accurate)
{
    QString text;
    // The leading tab leaves the place above the row labels empty, so that each name stands over
    // its values.
    if (table.columns.size() > 1)
        text += QLatin1Char('\t') + table.columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const ResultRow& row : table.rows) {
        QStringList values = accurate ? row.accurate : row.shown;
        // Only empty values at the end go, so that a line stops at its last value; one in the
        // middle stays, to keep those after it in their columns.
        while (!values.isEmpty() && values.constLast().isEmpty())
            values.removeLast();
        text += row.label + QLatin1Char('\t') + values.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void ShowResultTable(QTableView& view, QStandardItemModel& model, const ResultTable& table)
{
    model.clear();
    model.setColumnCount(static_cast<int>(table.columns.size()));
    model.setHorizontalHeaderLabels(table.columns);
    view.horizontalHeader()->setVisible(table.columns.size() > 1);
    for (const ResultRow& row : table.rows) {
        QList<QStandardItem*> items;
        // Each value looks up its column's name by index, so a row must not hold more values than
        // the table has columns.
        for (qsizetype column = 0; column < row.shown.size(); ++column) {
            auto* item = new QStandardItem(row.shown[column]);
            // A value of both tests is read without a column name: "p: 0.03" rather than "p,
            // Welch: 0.03".
            const QString columnName = table.columns[column].isEmpty() || row.bothTests
                                           ? QString()
                                           : QStringLiteral(", ") + table.columns[column];
            item->setData(row.label + columnName + QStringLiteral(": ") + row.shown[column], Qt::AccessibleTextRole);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items.append(item);
        }
        model.appendRow(items);
        // The row must be in the model before its label and its span can be set at its index.
        const int at = model.rowCount() - 1;
        model.setVerticalHeaderItem(at, new QStandardItem(row.label));
        if (row.bothTests)
            view.setSpan(at, 0, 1, table.testColumns);
    }
}
