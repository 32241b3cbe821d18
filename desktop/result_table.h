#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QStandardItemModel;
class QTableView;

// Results as a window of ours shows them: rows with their labels, as shown
// and at full precision, copied as tab-separated text.

struct ResultRow {
    QString label;
    QStringList shown;     // one a column; a row of both tests has its value in the first only
    QStringList accurate;  // the same at full precision
    bool bothTests = false;
};

struct ResultTable {
    QStringList columns;  // "Welch" and "Student", or one column; a rank test's after them
    std::vector<ResultRow> rows;
    int testColumns = 1;  // the t-tests' columns, which a row of both tests spans
};

// Rows as tab-separated text, the column names above them where there are
// two: as shown, or at full precision.
QString TableText(const ResultTable& table, bool accurate);

// Into the view's model, which it clears first: each value right-aligned,
// read to a screen reader with its row's label.
void ShowResultTable(QTableView& view, QStandardItemModel& model, const ResultTable& table);
