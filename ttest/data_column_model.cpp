#include "ttest/data_column_model.h"

#include <algorithm>

DataColumnModel::DataColumnModel(QObject* parent) : QAbstractTableModel(parent) {}

int DataColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size()) + 1;
}

int DataColumnModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant DataColumnModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const auto row = static_cast<size_t>(index.row());
    return row < cells_.size() ? cells_[row] : QString();
}

// Rows are numbered as the lines of the text, which messages name.
QVariant DataColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags DataColumnModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// A typed cell tells the view of that cell alone, so that editing goes on
// where it was: the row after it, or one row more for the next new value.
bool DataColumnModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const auto row = static_cast<size_t>(index.row());
    const QString text = value.toString();
    if (row == cells_.size()) {
        if (text.isEmpty())
            return true;
        beginInsertRows({}, index.row() + 1, index.row() + 1);
        cells_.push_back(text);
        endInsertRows();
    } else {
        if (cells_[row] == text)
            return true;
        cells_[row] = text;
        emit dataChanged(index, index);
        removeEmptyEnd();
    }
    emit cellsChanged();
    return true;
}

void DataColumnModel::writeCells(int first, std::vector<QString> cells, bool replacingRest)
{
    const auto start = static_cast<size_t>(first);
    const size_t end = start + cells.size();
    const size_t oldRows = cells_.size();
    // A paste over most of the box is a new box to a view: one reset costs
    // less than telling it of a million rows.
    beginResetModel();
    if (replacingRest || end > cells_.size())
        cells_.resize(std::max(end, replacingRest ? end : oldRows));
    std::move(cells.begin(), cells.end(), cells_.begin() + static_cast<std::ptrdiff_t>(start));
    dropEmptyEnd();
    endResetModel();
    emit cellsChanged();
}

void DataColumnModel::clearRows(const std::vector<int>& rows)
{
    for (const int row : rows) {
        if (static_cast<size_t>(row) < cells_.size())
            cells_[static_cast<size_t>(row)].clear();
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    removeEmptyEnd();
    emit cellsChanged();
}

void DataColumnModel::dropEmptyEnd()
{
    while (!cells_.empty() && cells_.back().isEmpty())
        cells_.pop_back();
}

void DataColumnModel::removeEmptyEnd()
{
    size_t kept = cells_.size();
    while (kept > 0 && cells_[kept - 1].isEmpty())
        --kept;
    if (kept == cells_.size())
        return;
    beginRemoveRows({}, static_cast<int>(kept) + 1, static_cast<int>(cells_.size()));
    cells_.resize(kept);
    endRemoveRows();
}

QString DataColumnModel::text() const
{
    qsizetype length = 0;
    for (const QString& cell : cells_)
        length += cell.size() + 1;
    QString text;
    text.reserve(length);
    for (const QString& cell : cells_) {
        text += cell;
        text += QLatin1Char('\n');
    }
    return text;
}
