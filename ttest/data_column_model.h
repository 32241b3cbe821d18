#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

// One data box's cells, one a row, kept as the user typed or pasted them:
// a million pasted lines are a million short strings, which a view of
// uniform rows shows without measuring them. An empty row after the last
// cell takes a new value; empty rows at the end are no cells.
class DataColumnModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DataColumnModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<QString>& cells() const { return cells_; }
    // The cells from row `first` on become `cells`; with `replacingRest`,
    // those after them go.
    void writeCells(int first, std::vector<QString> cells, bool replacingRest);
    // Each of `rows` emptied.
    void clearRows(const std::vector<int>& rows);

    // The cells as one text, a line each, as a spreadsheet's column copies.
    QString text() const;

signals:
    // Any change of the cells, once for each edit or paste.
    void cellsChanged();

private:
    void dropEmptyEnd();
    void removeEmptyEnd();

    std::vector<QString> cells_;
};
