/*
 * Gathers digits typed in quick succession into a number and, after each key, moves to the row of
 * the DF typed so far: 1, 5, 0 visits DF 1, 15 and 150.
 */
#include "table/critical_values_view.h"

#include <QApplication>

#include "calc/degrees_of_freedom.h"
#include "table/critical_values_model.h"

void CriticalValuesView::keyboardSearch(const QString& search)
{
    bool digits = !search.isEmpty();
    for (const QChar c : search)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        return;
    // Digits typed within the platform's interval make one number, as a
    // list's type-ahead does with letters.
    if (!sinceTyped_.isValid() || sinceTyped_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    typed_ += search;
    sinceTyped_.start();

    bool read = false;
    const int DF = typed_.toInt(&read);
    // A number out of range moves nothing, but its digits stay in typed_ until a pause.
    if (!read || DF < kMinDF || DF > kMaxDF)
        return;
    // Without a current cell the column is -1, hence the 0.
    const QModelIndex target = model()->index(CriticalValuesModel::RowOfDF(DF), std::max(currentIndex().column(), 0));
    setCurrentIndex(target);
    scrollTo(target, PositionAtCenter);
}
