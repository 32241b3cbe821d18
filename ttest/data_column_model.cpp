#include "ttest/data_column_model.h"

#include <algorithm>

namespace {

// Each line ended by one line feed, as the text a box keeps.
std::string WithLineFeeds(std::string_view lines)
{
    std::string text(lines);
    if (lines.find('\r') != std::string_view::npos) {
        std::size_t kept = 0;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            if (lines[at] == '\r' && at + 1 < lines.size() && lines[at + 1] == '\n')
                continue;
            text[kept++] = lines[at] == '\r' ? '\n' : lines[at];
        }
        text.resize(kept);
    }
    if (!text.empty() && text.back() != '\n')
        text.push_back('\n');
    return text;
}

std::size_t LineFeeds(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

DataColumnModel::DataColumnModel(QObject* parent) : QAbstractTableModel(parent)
{
}

int DataColumnModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : lineCount() + 1;
}

int DataColumnModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

std::string_view DataColumnModel::line(int row) const
{
    const auto at = static_cast<std::size_t>(row);
    if (at >= starts_.size())
        return {};
    const std::size_t end = at + 1 < starts_.size() ? starts_[at + 1] : text_.size();
    return std::string_view(text_).substr(starts_[at], end - starts_[at] - 1);
}

QVariant DataColumnModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const std::string_view text = line(index.row());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rows are numbered as the lines of the text, which messages name.
QVariant DataColumnModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Vertical)
        return {};
    return section + 1;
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
    const std::string typed = value.toString().toStdString();
    const int row = index.row();
    if (row == lineCount()) {
        if (typed.empty())
            return true;
        beginInsertRows({}, row + 1, row + 1);
        starts_.push_back(text_.size());
        text_ += typed + '\n';
        endInsertRows();
    } else {
        const std::string_view old = line(row);
        if (old == typed)
            return true;
        const auto grown = static_cast<std::ptrdiff_t>(typed.size()) - static_cast<std::ptrdiff_t>(old.size());
        text_.replace(starts_[static_cast<std::size_t>(row)], old.size(), typed);
        for (auto start = starts_.begin() + row + 1; start != starts_.end(); ++start)
            *start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*start) + grown);
        emit dataChanged(index, index);
        removeEmptyEnd();
    }
    emit cellsChanged();
    return true;
}

// A paste is a new box to a view: one reset costs less than telling it of
// a million rows.
void DataColumnModel::writeLines(int first, std::string_view lines, bool replacingRest)
{
    // Below the last line, empty lines first: a paste into both boxes keeps
    // its rows side by side where one box is shorter.
    std::string text =
        std::string(static_cast<std::size_t>(std::max(first - lineCount(), 0)), '\n') + WithLineFeeds(lines);
    const auto firstLine = static_cast<std::size_t>(std::min(first, lineCount()));
    const std::size_t restLine = firstLine + LineFeeds(text);
    if (!replacingRest && restLine < starts_.size())
        text.append(text_, starts_[restLine]);
    const std::size_t keptEnd = firstLine < starts_.size() ? starts_[firstLine] : text_.size();
    text.insert(0, text_, 0, keptEnd);
    beginResetModel();
    setText(std::move(text));
    endResetModel();
    emit cellsChanged();
}

void DataColumnModel::clearRows(const std::vector<int>& rows)
{
    std::vector<bool> cleared(starts_.size());
    for (const int row : rows) {
        if (row >= 0 && row < lineCount())
            cleared[static_cast<std::size_t>(row)] = true;
    }
    std::string text;
    for (int row = 0; row < lineCount(); ++row) {
        if (!cleared[static_cast<std::size_t>(row)])
            text += line(row);
        text += '\n';
    }
    beginResetModel();
    setText(std::move(text));
    endResetModel();
    emit cellsChanged();
}

void DataColumnModel::setText(std::string text)
{
    const std::size_t end = text.find_last_not_of('\n');
    text.resize(end == std::string::npos ? 0 : end + 2);
    text_ = std::move(text);
    starts_.clear();
    starts_.reserve(LineFeeds(text_));
    for (std::size_t start = 0; start < text_.size(); start = text_.find('\n', start) + 1)
        starts_.push_back(start);
}

// Empty lines at the end, left by an edit, go.
void DataColumnModel::removeEmptyEnd()
{
    int kept = lineCount();
    while (kept > 0 && line(kept - 1).empty())
        --kept;
    if (kept == lineCount())
        return;
    beginRemoveRows({}, kept + 1, lineCount());
    text_.resize(starts_[static_cast<std::size_t>(kept)]);
    starts_.resize(static_cast<std::size_t>(kept));
    endRemoveRows();
}
