#pragma once

#include <QAbstractTableModel>
#include <string>
#include <string_view>
#include <vector>

// One data box's cells, one a row, kept as the user typed or pasted them, in
// one text of lines (UTF-8, each ended by a line feed) with where each line
// starts: a paste of a million lines is one text and one list of positions,
// not a million strings, and the statistics read the text as it stands.
// An empty row after the last line takes a new value; empty lines at the
// end are no lines.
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

    const std::string& text() const { return text_; }
    int lineCount() const { return static_cast<int>(starts_.size()); }
    std::string_view line(int row) const;

    // The lines of `lines` (ended by line feeds, carriage returns or both)
    // over the lines from `first` on, below empty ones where the box is
    // shorter; with `replacingRest`, those after them go.
    void writeLines(int first, std::string_view lines, bool replacingRest);
    // Each of `rows` emptied.
    void clearRows(const std::vector<int>& rows);

signals:
    // Any change of the cells, once for each edit or paste.
    void cellsChanged();

private:
    void setText(std::string text);
    void removeEmptyEnd();

    std::string text_;
    std::vector<std::size_t> starts_;
};
