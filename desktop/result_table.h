#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QAction;
class QLabel;
class QStandardItemModel;
class QTableView;
class QWidget;

// Results as a window of ours shows them: rows with their labels, as shown
// and at full precision, copied as tab-separated text.

struct ResultRow {
    QString label;
    QStringList shown;     // one a column; a row of both tests has its value in the first only
    QStringList accurate;  // the same at full precision
    bool bothTests = false;
};

struct ResultTable {
    QStringList columns;  // "Welch" and "Student", or one column
    std::vector<ResultRow> rows;
};

// Rows as tab-separated text, the column names above them where there are
// two: as shown, or at full precision.
QString TableText(const ResultTable& table, bool accurate);

// Into the view's model, which it clears first: each value right-aligned,
// read to a screen reader with its row's label.
void ShowResultTable(QTableView& view, QStandardItemModel& model, const ResultTable& table);

// The results' view of a window of ours over `model`: read-only, sized to its
// contents, named "Results"; Tab leaves it while the arrows walk its cells.
QTableView* MakeResultsView(QWidget* parent, QStandardItemModel* model);

// Ctrl+C in the view, and its context menu's "Copy results"; the window
// connects what it copies. Fields and labels keep their own Ctrl+C.
QAction* AddCopyResultsAction(QTableView* view);

// A sentence below the results, wrapped and selectable, with room for three
// lines, which the layout does not ask of a wrapped label in a window of a
// given height.
QLabel* MakeSentenceLabel(QWidget* parent, const QString& accessibleName);
