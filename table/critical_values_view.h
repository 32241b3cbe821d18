#pragma once

#include <QElapsedTimer>
#include <QTableView>

// The table's view: the keys of any table (arrows, Page Up and Page Down,
// Ctrl+Home and Ctrl+End), and digits typed in quick succession, which go to
// that DF's row, keeping the column.
class CriticalValuesView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    void keyboardSearch(const QString& search) override;

private:
    QString typed_;
    QElapsedTimer sinceTyped_;
};
