#pragma once

#include <QTableView>

class DataColumnModel;

// A data box: one column of cells, a row a value, numbered as lines. Rows
// are of one height, so that a million of them show and scroll at once.
// Typing edits a cell, Enter goes to the next row; Ctrl+V pastes from the
// current row down, or over the whole box when all of it is selected;
// Delete empties the selected cells; Ctrl+C copies them.
class DataBox : public QTableView {
    Q_OBJECT

public:
    DataBox(DataColumnModel* model, QWidget* parent);

    DataColumnModel* cells() const { return cells_; }

    // Where a paste into this box goes: its first row, and whether the rows
    // after the pasted ones go (the whole box was selected).
    struct PastePlace {
        int first = 0;
        bool replacingRest = false;
    };
    PastePlace pastePlace() const;

signals:
    // Ctrl+V, or Paste from the context menu: the window decides which
    // boxes the clipboard's text fills.
    void pasteAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void goToNextRow();
    void copySelection() const;
    void clearSelection();
    std::vector<int> selectedRows() const;

    DataColumnModel* cells_;
};
