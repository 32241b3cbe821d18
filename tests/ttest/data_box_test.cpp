// A data box edited from the keyboard, as in a spreadsheet: Enter in a cell
// being edited keeps what was typed and goes one row down, once, with no
// warning from Qt of an editor that is no longer the box's.

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/desktop/qt_warnings.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"

namespace {

struct EnterCase {
    const char* name;
    const char* before;  // the box's lines, as a paste leaves them
    int row;             // where the typing starts
    const char* after;
};

void PrintTo(const EnterCase& one, std::ostream* out)
{
    *out << one.name;
}

class EnterAfterTyping : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterAfterTyping, KeepsTheValueAndGoesOneRowDownWithoutWarnings)
{
    const EnterCase& one = GetParam();
    const QtWarnings warnings;
    DataColumnModel cells;
    DataBox box(&cells, nullptr);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box)) << "the box was never shown";
    cells.writeLines(0, one.before, true);
    box.setCurrentIndex(cells.index(one.row, 0));
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("5"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && box.isAncestorOf(editor)) << "typing opens the cell's editor";
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &box; }, 5000)) << "the editor stays open";
    QCoreApplication::sendPostedEvents();  // what Enter left for the event loop
    EXPECT_EQ(cells.text(), one.after);
    EXPECT_EQ(box.currentIndex().row(), one.row + 1) << "one row down";
    EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().toStdString();
}

INSTANTIATE_TEST_SUITE_P(DataBox, EnterAfterTyping,
                         testing::Values(EnterCase{"AnEmptyBox", "", 0, "5\n"},
                                         EnterCase{"OverAPastedValue", "1\n", 0, "5\n"},
                                         EnterCase{"BelowAPastedValue", "1\n", 1, "1\n5\n"},
                                         EnterCase{"InTheMiddle", "1\n2\n3\n", 1, "1\n5\n3\n"}),
                         [](const testing::TestParamInfo<EnterCase>& one) { return std::string(one.param.name); });

}  // namespace
