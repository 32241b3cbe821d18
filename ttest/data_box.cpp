#include "ttest/data_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "ttest/data_column_model.h"

namespace {

QAction* AddAction(QWidget* to, const QString& text, QKeySequence::StandardKey key)
{
    auto* action = new QAction(text, to);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    to->addAction(action);
    return action;
}

}  // namespace

DataBox::DataBox(DataColumnModel* model, QWidget* parent) : QTableView(parent), cells_(model)
{
    setModel(model);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setWordWrap(false);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setTabKeyNavigation(false);
    // The row numbers of a million lines: the widest is measured once.
    verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);

    connect(AddAction(this, QStringLiteral("Copy"), QKeySequence::Copy), &QAction::triggered, this,
            &DataBox::copySelection);
    connect(AddAction(this, QStringLiteral("Paste"), QKeySequence::Paste), &QAction::triggered, this,
            &DataBox::pasteAsked);
    connect(AddAction(this, QStringLiteral("Delete"), QKeySequence::Delete), &QAction::triggered, this,
            &DataBox::clearSelection);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Enter goes down the column, as in a spreadsheet, after an edit too. In a
// cell being edited, the editor's own Enter, which comes here as well, has
// the editor committed and closed once the event loop turns, and closeEditor
// goes down then: going down now would close the editor first, and its
// commit would come for an editor no longer the box's.
void DataBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QTableView::keyPressEvent(event);
    if (state() != EditingState)
        goToNextRow();
    event->accept();
}

void DataBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        goToNextRow();
}

void DataBox::goToNextRow()
{
    setCurrentIndex(model()->index(std::min(currentIndex().row() + 1, model()->rowCount() - 1), 0));
}

std::vector<int> DataBox::selectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

DataBox::PastePlace DataBox::pastePlace() const
{
    const int cellRows = cells_->lineCount();
    int selected = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        selected += range.height();
    if (cellRows == 0 || selected >= cellRows)
        return {0, true};
    return {std::max(currentIndex().row(), 0), false};
}

void DataBox::copySelection() const
{
    QString text;
    for (const int row : selectedRows())
        text += model()->index(row, 0).data().toString() + QLatin1Char('\n');
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void DataBox::clearSelection()
{
    cells_->clearRows(selectedRows());
}
