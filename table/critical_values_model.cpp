/*
 * Computes the table's texts on demand from a row, a column and a little state: the decimals, the
 * user's Pc and the marked DF. A column becomes a Pc through pcOf, a row a DF through DFOfRow, and
 * cellText joins the two into one critical t. Views reach these texts by role through data and
 * headerData, so that the shown and the spoken cell hold the same value. The setters do nothing
 * when the state stays the same, and otherwise signal the cells and headers that depend on it.
 */
#include "table/critical_values_model.h"

#include <QFont>
#include <iterator>
#include <vector>

#include "calc/critical_t.h"
#include "calc/number_format.h"
#include "table/column_header.h"

namespace {

// The one-tailed upper probabilities of a textbook's t table.
constexpr const char* kAlphas[] = {"0.25", "0.20",  "0.15",   "0.10",  "0.05",  "0.025",
                                   "0.01", "0.005", "0.0025", "0.001", "0.0005"};
// The user's column comes right after the fixed ones, so its index must equal their number; pcOf
// relies on this to index FixedColumns.
static_assert(std::size(kAlphas) == CriticalValuesModel::kUserColumn);

// Each fixed column as the Pc 100 (1 - alpha), exactly.
const std::vector<TablePc>& FixedColumns()
{
    // Built once, at the first call, from decimal digits rather than doubles: 0.025 shifted two
    // places is 2.5, and 100 - 2.5 gives a Pc of 97.5.
    static const std::vector<TablePc> columns = [] {
        std::vector<TablePc> pcs;
        for (const char* alpha : kAlphas)
            pcs.push_back(TablePcOf(Difference(DecimalConstant("100"), Shifted(DecimalConstant(alpha), 2))));
        return pcs;
    }();
    return columns;
}

// No DF stands for infinity, the normal row. Other rows count from 0: row 0 is DF 1 and row 1999
// is DF 2000.
std::optional<int> DFOfRow(int row)
{
    if (row == CriticalValuesModel::kNormalRow)
        return std::nullopt;
    return row + 1;
}

}  // namespace

int CriticalValuesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kNormalRow + 1;
}

int CriticalValuesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kUserColumn + 1;
}

// Null for the user's column while it has no Pc, so callers check before they dereference. The
// column must not be negative, since it is cast to an unsigned index unchecked.
const TablePc* CriticalValuesModel::pcOf(int column) const
{
    if (column < kUserColumn)
        return &FixedColumns()[static_cast<std::size_t>(column)];
    return userPc_ ? &*userPc_ : nullptr;
}

QString CriticalValuesModel::cellText(int row, int column) const
{
    const TablePc* pc = pcOf(column);
    if (!pc)
        return {};
    const CriticalTResult t = CriticalT(DFOfRow(row), pc->tailValue, pc->side);
    if (t.status != CriticalTStatus::Value)
        return kNoValue;
    return QString::fromStdString(FormatCriticalValue(t.t, decimals_));
}

QString CriticalValuesModel::RowTitle(int row)
{
    const std::optional<int> DF = DFOfRow(row);
    return DF ? QString::number(*DF) : QStringLiteral("\u221e");
}

// The user's column says so above its four lines, so that it never passes
// for the fixed column of the same alpha.
QStringList CriticalValuesModel::columnHeaderLines(int column) const
{
    const TablePc* pc = pcOf(column);
    if (column < kUserColumn)
        return ColumnHeaderLines(*pc);
    const QString title = QStringLiteral("Pc (%) field");
    if (!pc)
        return {title, QStringLiteral("no Pc")};
    return QStringList{title} + ColumnHeaderLines(*pc);
}

// The column in a few words: whose it is, its one-tailed alpha and its Pc.
QString CriticalValuesModel::columnName(int column) const
{
    const QStringList lines = columnHeaderLines(column);
    QStringList name;
    if (column == kUserColumn)
        name.append(lines.constFirst());
    // Counted from the end because the user's column has a title above its four lines: the
    // one-tailed alpha is at 5 - 4 = 1 there and at 4 - 4 = 0 in a fixed column. Without a Pc
    // there are just two lines, and the index would be -2.
    if (pcOf(column))
        name += {lines.at(lines.size() - 4), lines.constLast()};
    else
        name.append(lines.constLast());
    return name.join(QStringLiteral(", "));
}

// A screen reader hears each cell whole, wherever it comes from: its DF, its
// column, the value, and whether it is the DF field's row.
QString CriticalValuesModel::accessibleText(int row, int column) const
{
    QString text =
        QStringLiteral("DF ") + RowTitle(row) + QStringLiteral(", ") + columnName(column) + QStringLiteral(": ");
    const QString value = cellText(row, column);
    if (value.isEmpty())
        text += QStringLiteral("empty");
    else if (value == kNoValue)
        text += QStringLiteral("none, the t is too large for the calculator");
    else
        text += value;
    // An empty optional equals no row number, so without a current DF no cell is called current.
    if (currentRow() == row)
        text += QStringLiteral(", current");
    return text;
}

QVariant CriticalValuesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return accessibleText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (currentRow() == index.row()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant CriticalValuesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return columnHeaderLines(section).join(QLatin1Char('\n'));
        if (role == Qt::AccessibleTextRole)
            return columnHeaderLines(section).join(QStringLiteral(", "));
        return {};
    }
    const bool current = currentRow() == section;
    switch (role) {
    case Qt::DisplayRole:
        // The mark that the eye finds; the bold row beside it.
        return (current ? QStringLiteral("\u25ba DF ") : QStringLiteral("DF ")) + RowTitle(section);
    case Qt::AccessibleTextRole:
        return QStringLiteral("DF ") + RowTitle(section) + (current ? QStringLiteral(", current") : QString());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

void CriticalValuesModel::setDecimals(int decimals)
{
    if (decimals == decimals_)
        return;
    decimals_ = decimals;
    emit dataChanged(index(0, 0), index(kNormalRow, kUserColumn), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void CriticalValuesModel::setUserPc(const std::optional<TablePc>& pc)
{
    if (pc == userPc_)
        return;
    userPc_ = pc;
    // userPc_ is already set here, because the window refits its columns on this signal and
    // measures the new header and cells at once.
    emit headerDataChanged(Qt::Horizontal, kUserColumn, kUserColumn);
    emit dataChanged(index(0, kUserColumn), index(kNormalRow, kUserColumn), {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void CriticalValuesModel::setCurrentDF(std::optional<int> DF)
{
    const std::optional<int> before = currentRow();
    // A DF outside the range clears the mark. Unchecked, 2001 would give row 2000, which is the
    // normal row.
    currentDF_ = DF && *DF >= kMinDF && *DF <= kMaxDF ? DF : std::nullopt;
    if (currentRow() == before)
        return;
    // The old row loses its mark and bold font and the new one gains them; either may be absent.
    // No roles are named in dataChanged, which tells views that all of them may have changed, the
    // font included.
    for (const std::optional<int> row : {before, currentRow()}) {
        if (row) {
            emit headerDataChanged(Qt::Vertical, *row, *row);
            emit dataChanged(index(*row, 0), index(*row, kUserColumn));
        }
    }
}

std::optional<int> CriticalValuesModel::currentRow() const
{
    if (!currentDF_)
        return std::nullopt;
    return RowOfDF(*currentDF_);
}
