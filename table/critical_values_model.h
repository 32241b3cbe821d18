#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

#include "calc/degrees_of_freedom.h"
#include "calc/table_pc.h"

// The table of critical values of Student's t: a row for each DF from 1 to
// 2000, then the normal distribution's row (infinite DF); a column for each of
// eleven one-tailed upper probabilities alpha, then the user's own column of
// a Pc. Each cell is computed when a view asks for it, never before, so that
// only the rows on the screen cost anything.
class CriticalValuesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kNormalRow = kMaxDF;  // after DF 1..2000
    static constexpr int kUserColumn = 11;     // after the eleven fixed alphas

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Decimals shown, 3 to 6.
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }

    // The user's column, for a Pc read (TablePcStatus::Read); empty without one.
    void setUserPc(const std::optional<TablePc>& pc);

    // The marked row: that of a DF from 1 to 2000; none for any other or none.
    void setCurrentDF(std::optional<int> DF);
    std::optional<int> currentRow() const;

    static int RowOfDF(int DF) { return DF - 1; }

    // A cell whose t lies beyond a double's range.
    static inline const QString kNoValue = QStringLiteral("\u2013");

    // What a cell, a row and a column show, also for copies and files: the
    // rounded t (empty in the user's column without a Pc, kNoValue for a t
    // beyond a double's range), the row's DF ("∞" for the normal row), the
    // column's header lines.
    QString cellText(int row, int column) const;
    static QString RowTitle(int row);
    QStringList columnHeaderLines(int column) const;

private:
    const TablePc* pcOf(int column) const;
    QString columnName(int column) const;
    QString accessibleText(int row, int column) const;

    int decimals_ = 3;
    std::optional<TablePc> userPc_;
    std::optional<int> currentDF_;
};
