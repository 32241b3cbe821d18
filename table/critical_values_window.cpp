#include "table/critical_values_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <set>

#include "calc/table_pc.h"
#include "desktop/save_folder.h"
#include "desktop/whole_file.h"
#include "table/critical_values_model.h"
#include "table/critical_values_view.h"
#include "table/delimited_text.h"

namespace {

// A Pc the table can take, or the short message for a text it cannot.
struct PcReading {
    std::optional<TablePc> pc;
    QString message;
};

QString Refusal(const TablePc& pc)
{
    switch (pc.status) {
    case TablePcStatus::Read:
        return {};
    case TablePcStatus::NotANumber:
        return QStringLiteral("Not a number");
    case TablePcStatus::OutOfRange:
        return QStringLiteral("Pc must be > 0 and < 100");
    case TablePcStatus::TailBeyondDouble:
        return pc.side == TailSide::Lower ? QStringLiteral("Pc too close to 0") : QStringLiteral("Pc too close to 100");
    }
    return {};
}

PcReading ReadPc(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const TablePc pc = ReadTablePc(text.toStdString());
    if (pc.status != TablePcStatus::Read)
        return {std::nullopt, Refusal(pc)};
    return {pc, {}};
}

QAction* AddAction(QWidget* to, const QString& text, QKeySequence::StandardKey key)
{
    auto* action = new QAction(text, to);
    action->setShortcut(key);
    // Where the focus is in `to` or inside it: Copy in the table only, so
    // that the Pc field keeps its own.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    to->addAction(action);
    return action;
}

}  // namespace

CriticalValuesWindow::CriticalValuesWindow()
    : model_(new CriticalValuesModel(this)), view_(new CriticalValuesView(this)), pcField_(new QLineEdit(this)),
      pcMessage_(new QLabel(this)), decimals_(new QSpinBox(this))
{
    setObjectName(QStringLiteral("CriticalValues"));
    setWindowTitle(QStringLiteral("Critical values of Student's t"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeControlsRow());
    layout->addWidget(view_);
    setUpView();
    addTableActions();

    connect(pcField_, &QLineEdit::textChanged, this, &CriticalValuesWindow::readPc);
    connect(decimals_, &QSpinBox::valueChanged, this, [this](int decimals) {
        model_->setDecimals(decimals);
        fitColumns();
    });
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &CriticalValuesWindow::fitColumns);
    // Tab goes as the eye does; the window opens in the table, at the DF field's row.
    setTabOrder(pcField_, decimals_);
    setTabOrder(decimals_, view_);
    view_->setFocus();
    fitColumns();
}

// The Pc field with its message, and the decimals shown.
QLayout* CriticalValuesWindow::makeControlsRow()
{
    auto* pcLabel = new QLabel(QStringLiteral("&Pc (%)"), this);
    pcLabel->setBuddy(pcField_);
    pcField_->setAccessibleName(QStringLiteral("Pc (%) of the last column"));
    pcField_->setMaximumWidth(pcField_->fontMetrics().horizontalAdvance(QStringLiteral("99.999999999")));
    auto* decimalsLabel = new QLabel(QStringLiteral("&Decimals"), this);
    decimalsLabel->setBuddy(decimals_);
    decimals_->setRange(3, 6);
    decimals_->setValue(model_->decimals());

    auto* row = new QHBoxLayout;
    row->addWidget(pcLabel);
    row->addWidget(pcField_);
    row->addWidget(pcMessage_);
    row->addStretch();
    row->addWidget(decimalsLabel);
    row->addWidget(decimals_);
    return row;
}

void CriticalValuesWindow::setUpView()
{
    view_->setModel(model_);
    view_->setAccessibleName(windowTitle());
    view_->setAccessibleDescription(
        QStringLiteral("One row for each DF, 1 to 2000, and infinity; one column for each one-tailed alpha, and the "
                       "last for the Pc field. Type a DF to go to its row."));
    view_->setWordWrap(false);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Copy and Save, by their keys and from the table's context menu; Esc.
void CriticalValuesWindow::addTableActions()
{
    QAction* copy = AddAction(view_, QStringLiteral("Copy"), QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &CriticalValuesWindow::copySelection);
    QAction* save = AddAction(this, QStringLiteral("Save table as..."), QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CriticalValuesWindow::saveTableAs);
    view_->addAction(save);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

CriticalValuesWindow::~CriticalValuesWindow() = default;

void CriticalValuesWindow::setCurrentDF(std::optional<int> DF)
{
    model_->setCurrentDF(DF);
    showCurrentRow();
}

void CriticalValuesWindow::offerPc(const QString& text)
{
    if (pcField_->isModified() || !ReadPc(text).pc)
        return;
    pcField_->setText(text);
}

void CriticalValuesWindow::readPc()
{
    const PcReading reading = ReadPc(pcField_->text());
    pcMessage_->setText(reading.message);
    pcField_->setAccessibleDescription(reading.message);
    model_->setUserPc(reading.pc);
}

void CriticalValuesWindow::showCurrentRow()
{
    const std::optional<int> row = model_->currentRow();
    if (!row)
        return;
    const QModelIndex target = model_->index(*row, std::max(view_->currentIndex().column(), 0));
    view_->setCurrentIndex(target);
    view_->scrollTo(target, QAbstractItemView::PositionAtCenter);
}

// Each column as wide as its header and its widest cell, which is DF 1's (the
// largest t) or, where that one is in E notation, DF 2's; measuring every row
// would compute the whole table. Each row a line of text high, in whatever
// font the desktop has.
void CriticalValuesWindow::fitColumns()
{
    QHeaderView* const rowTitles = view_->verticalHeader();
    rowTitles->setDefaultSectionSize(view_->sizeHintForIndex(model_->index(0, 0)).height());
    // Room for the mark of the DF field's row, wherever that row is, so that
    // marking a row never narrows the columns.
    rowTitles->setMinimumWidth(0);
    rowTitles->setMinimumWidth(rowTitles->sizeHint().width() +
                               rowTitles->fontMetrics().horizontalAdvance(QStringLiteral("\u25ba ")));
    for (int column = 0; column < model_->columnCount(); ++column) {
        const int cell = std::max(view_->sizeHintForIndex(model_->index(0, column)).width(),
                                  view_->sizeHintForIndex(model_->index(1, column)).width());
        view_->setColumnWidth(column, std::max(view_->horizontalHeader()->sectionSizeHint(column), cell));
    }
}

// Every column and twenty rows where the screen has room for them.
void CriticalValuesWindow::fitToScreen()
{
    const QMargins margins = layout()->contentsMargins();
    const int frames = 2 * view_->frameWidth();
    int width = margins.left() + margins.right() + frames + view_->verticalHeader()->minimumWidth() +
                view_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < model_->columnCount(); ++column)
        width += view_->columnWidth(column);
    const int height = margins.top() + margins.bottom() + layout()->itemAt(0)->sizeHint().height() +
                       layout()->spacing() + frames + view_->horizontalHeader()->sizeHint().height() +
                       20 * view_->verticalHeader()->defaultSectionSize() +
                       view_->horizontalScrollBar()->sizeHint().height();
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    resize(std::min(width, room.width()), std::min(height, room.height()));
}

// A desktop may change its font or style while the window is open.
void CriticalValuesWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

void CriticalValuesWindow::showEvent(QShowEvent* event)
{
    // Sized when first shown, once the Pc offered has named the user's column.
    if (!sized_) {
        fitToScreen();
        sized_ = true;
    }
    QWidget::showEvent(event);
    // A restore from minimised comes as a spontaneous show: the user's cell stays.
    if (!event->spontaneous())
        showCurrentRow();
}

void CriticalValuesWindow::copySelection() const
{
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    const QItemSelectionModel* selection = view_->selectionModel();
    QApplication::clipboard()->setText(DelimitedText(
        *model_, QList<int>(rows.begin(), rows.end()), QList<int>(columns.begin(), columns.end()), QLatin1Char('\t'),
        Spelling::AsShown, [&](int row, int column) { return selection->isSelected(model_->index(row, column)); }));
}

void CriticalValuesWindow::saveTableAs()
{
    QFileDialog dialog(this, QStringLiteral("Save table as"), StartFolder(QStandardPaths::DocumentsLocation));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV table (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("t-critical-values.csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString error = writeTable(path);
    if (error.isEmpty()) {
        RememberSaveFolder(QStandardPaths::DocumentsLocation, path);
    } else {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            QStringLiteral("The table could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), error));
    }
}

QString CriticalValuesWindow::writeTable(const QString& path) const
{
    return WriteWholeFile(path, TableAsCsv(*model_).toUtf8());
}
