// The window of critical values as its user meets it: the Pc field and its
// messages, the marked row scrolled into view, the keys, copying and saving.

#include "table/critical_values_model.h"
#include "table/critical_values_view.h"
#include "table/critical_values_window.h"
#include "testsupport/scoped_decimal_separator.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "box_watcher.h"
#include "desktop/save_folder.h"
#include "file_checks.h"

namespace {

// Drives a real window through keys, actions and dialogs, then checks its fields, model, view,
// clipboard text and saved files. The fixture builds a new window for each test and points HOME
// and XDG_CONFIG_HOME at temporary folders, so that saving touches nothing of the user's. A test
// that saves gives its BoxWatcher an answer first, because the save call returns only once the
// dialog has been dealt with. Rows count from 0 and DF from 1, so DF 250 is expected at row 249.
constexpr int kDF15 = 14;  // the row of DF 15

// Member order matters here: the saved variables are read by their initialisers before the
// constructor body overwrites them, and the window, declared last, is destroyed before the
// temporary folders are removed.
class CriticalValuesWindowTest : public testing::Test {
protected:
    CriticalValuesWindowTest()
    {
        // The save tests look up the dialog's line edit and buttons as child widgets, which only
        // Qt's own dialog has. The attribute holds for the whole process and is not reset
        // afterwards.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    ~CriticalValuesWindowTest() override
    {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so the caller still
    // goes on to its own checks.
    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
    }

    // Whether a row lies inside the view's visible area.
    bool rowShows(int row) const
    {
        // Both rectangles are in viewport coordinates. The cell must lie wholly inside, so a row
        // cut off at the edge counts as not shown; column 0 stands for the row.
        const QRect cell = window.view()->visualRect(window.model()->index(row, 0));
        return window.view()->viewport()->rect().contains(cell);
    }

    // The row of the view's current cell, -1 when there is none. The model's currentRow() is
    // something else: the row marked for the DF field.
    int currentRow() const { return window.view()->currentIndex().row(); }

    QTemporaryDir home;
    QTemporaryDir config;  // the file dialog's settings, apart from the saved files
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    CriticalValuesWindow window;
};

TEST_F(CriticalValuesWindowTest, IsAnOrdinaryWindowWithANamedTable)
{
    EXPECT_EQ(window.windowTitle(), "Critical values of Student's t");
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.font(), QApplication::font()) << "the desktop's font, not a designed one";
    EXPECT_EQ(window.view()->accessibleName(), "Critical values of Student's t");
    EXPECT_EQ(window.decimals()->minimum(), 3);
    EXPECT_EQ(window.decimals()->maximum(), 6);
}

// One typed text and what must follow from it. An empty message means no complaint; the cell is
// empty both for a refused text and for no text.
struct PcText {
    const char* typed;
    const char* message;
    const char* cellAtDF15;
    const char* why;
};

// Whatever is typed stays as typed; what cannot be read empties the user's
// column only, with a short message beside the field.
TEST_F(CriticalValuesWindowTest, PcFieldFillsTheLastColumnOrSaysWhyNot)
{
    // This differs from 100 by 10^-330, less than the smallest positive double, about 4.9e-324. It
    // is a named string because the table below keeps a pointer to its characters.
    const std::string nearHundred = "99." + std::string(330, '9');
    const PcText rows[] = {
        {"97.5", "", "2.131", "a Pc"},
        {"2.5", "", "-2.131", "below 50, a negative t"},
        {"97,5", "", "2.131", "the other separator, as every field of the calculator reads it"},
        {"abc", "Not a number", "", "no number"},
        {"100", "Pc must be > 0 and < 100", "", "a certainty"},
        {"0", "Pc must be > 0 and < 100", "", "an impossibility"},
        {"1e999", "Pc must be > 0 and < 100", "", "beyond a double, but a number"},
        // Cells from mpmath, as in tests/table/user_column_oracle.py.
        {"1e-15", "", "-45.038", "a tail that 100 - Pc would round away"},
        {"99.99999999999999", "", "38.581", "a tail that a double near 100 would round"},
        {"4.9e-324", "Pc too close to 0", "", "a tail that underflows a double"},
        {nearHundred.c_str(), "Pc too close to 100", "", "the same at the other end"},
        {"", "", "", "nothing typed: nothing to say"},
    };
    // Taken before anything is typed, as the yardstick for a fixed column that no entry may alter.
    const QString fixedCell = window.model()->cellText(kDF15, 5);
    for (const PcText& row : rows) {
        SCOPED_TRACE(row.why);
        // With all text selected, the first key replaces what the previous row left behind.
        window.pcField()->selectAll();
        QTest::keyClicks(window.pcField(), row.typed);
        // An empty string sends no keys at all, so the selected text has to be deleted explicitly.
        if (!*row.typed)
            QTest::keyClick(window.pcField(), Qt::Key_Delete);
        EXPECT_EQ(window.pcField()->text(), row.typed) << "nothing typed is lost";
        EXPECT_EQ(window.pcMessage()->text(), row.message);
        EXPECT_EQ(window.pcField()->accessibleDescription(), row.message);
        EXPECT_EQ(window.model()->cellText(kDF15, CriticalValuesModel::kUserColumn), row.cellAtDF15);
        EXPECT_EQ(window.model()->cellText(kDF15, 5), fixedCell) << "nothing else changes";
    }
}

TEST_F(CriticalValuesWindowTest, PcStartsFromAnOfferUntilTheUserTypes)
{
    window.offerPc("95");
    EXPECT_EQ(window.pcField()->text(), "95");
    window.offerPc("abc");
    EXPECT_EQ(window.pcField()->text(), "95") << "no Pc offered: the field stays";
    window.offerPc("99");
    EXPECT_EQ(window.pcField()->text(), "99");
    // The key is added after the offered 99, giving 995. That is no valid Pc, yet the next offer
    // must not replace it, because the user typed it.
    QTest::keyClick(window.pcField(), Qt::Key_5);
    window.offerPc("90");
    EXPECT_EQ(window.pcField()->text(), "995") << "the user's own text is kept";
}

TEST_F(CriticalValuesWindowTest, DFFieldsRowIsScrolledIntoViewAndFollowsIt)
{
    // Set before the window is shown, so this covers scrolling on opening; the later change to
    // 1990 covers scrolling while open.
    window.setCurrentDF(250);
    show();
    EXPECT_TRUE(rowShows(249)) << "when the window opens";
    EXPECT_EQ(currentRow(), 249);
    window.setCurrentDF(1990);
    EXPECT_TRUE(rowShows(1989)) << "when the field changes";
    EXPECT_FALSE(rowShows(249));
    window.setCurrentDF(std::nullopt);
    EXPECT_EQ(window.model()->currentRow(), std::nullopt);
    EXPECT_TRUE(rowShows(1989)) << "no valid DF: the table stays where it was";
}

// Only an opening or a change of the DF field moves the current cell; a
// restore from minimised keeps the user's.
TEST_F(CriticalValuesWindowTest, RestoreFromMinimisedKeepsTheCurrentCell)
{
    window.setCurrentDF(10);
    show();
    // Row 499 is far from row 9, the DF field's, so a jump back on restoring would show in both
    // checks.
    const QModelIndex users = window.model()->index(499, 4);
    window.view()->setCurrentIndex(users);
    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(window.isMinimized());
    window.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown again";
    EXPECT_EQ(window.view()->currentIndex(), users);
    EXPECT_TRUE(rowShows(499));

    // Closing and showing again counts as an opening, unlike the restore above, so the current
    // cell returns to the row of DF 10.
    window.close();
    show();
    EXPECT_EQ(currentRow(), 9) << "opened again: at the DF field's row";
}

TEST_F(CriticalValuesWindowTest, KeysMoveThroughTheTableAndTypingGoesToADF)
{
    show();
    CriticalValuesView* view = window.view();
    view->setFocus();
    view->setCurrentIndex(window.model()->index(0, 3));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), CriticalValuesModel::kNormalRow);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), 0);
    QTest::keyClick(view, Qt::Key_PageDown);
    // A loose bound, because the length of a page depends on the font and the window's height.
    EXPECT_GT(currentRow(), 5);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    // Read after the moves above, so that the check below shows typing a DF changes the row alone.
    const int column = view->currentIndex().column();

    QTest::keyClicks(view, "250");
    EXPECT_EQ(currentRow(), 249) << "typed digits make one DF";
    EXPECT_EQ(view->currentIndex().column(), column) << "the column stays";
    EXPECT_TRUE(rowShows(249));
    // Waits past the interval within which keys belong together; otherwise the 7 would continue
    // 250 as 2507, beyond the last DF row.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(view, "7");
    EXPECT_EQ(currentRow(), 6) << "after a pause a new number begins";
}

TEST_F(CriticalValuesWindowTest, EscClosesTheWindow)
{
    show();
    // The key goes to the table, not the window, so this also shows that the view does not swallow
    // Esc.
    QTest::keyClick(window.view(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Tab-separated with the DF and the column headers, which a spreadsheet
// pastes as a table; a cell not selected inside the rows and columns that
// are stays empty.
TEST_F(CriticalValuesWindowTest, CopyPutsTheSelectedCellsWithTheirHeadersOnTheClipboard)
{
    QItemSelectionModel* selection = window.view()->selectionModel();
    const CriticalValuesModel& model = *window.model();
    // Two rows by two columns, to which the next line adds a single cell in column 5. The normal
    // row thus has an unselected cell in column 4, which shows as the two tabs in a row in the
    // expected text.
    selection->select(QItemSelection(model.index(kDF15, 4), model.index(kDF15 + 1, 5)), QItemSelectionModel::Select);
    selection->select(model.index(CriticalValuesModel::kNormalRow, 5), QItemSelectionModel::Select);
    window.view()->actions().constFirst()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "DF\t\"1-tail α 0.05\n2-tail α 0.1\nconf. 90%\nPc 95%\"\t"
              "\"1-tail α 0.025\n2-tail α 0.05\nconf. 95%\nPc 97.5%\"\n"
              "15\t1.753\t2.131\n"
              "16\t1.746\t2.120\n"
              "∞\t\t1.960\n");
}

TEST_F(CriticalValuesWindowTest, ContextMenuOffersCopyAndSave)
{
    EXPECT_EQ(window.view()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList offered;
    for (const QAction* action : window.view()->actions())
        offered.append(action->text() + " " + action->shortcut().toString());
    // The order counts as well: the copy test triggers the first of these actions.
    EXPECT_EQ(offered, (QStringList{"Copy Ctrl+C", "Save table as... Ctrl+S"}));
}

TEST_F(CriticalValuesWindowTest, SaveWritesTheWholeTableAsCsv)
{
    const ScopedDecimalSeparator comma(',');
    BoxWatcher watch;
    QString offered;
    // The answer runs while the trigger below is still waiting, so the offered name is read before
    // it is overwritten. A failed ASSERT leaves only the lambda.
    watch.answer<QFileDialog>([&](QFileDialog* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the save dialog never became active";
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        offered = name->text();
        name->setText(home.filePath("table"));
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    // This is the window's own list of actions, which begins with saving; the view's list begins
    // with Copy.
    window.actions().constFirst()->trigger();
    EXPECT_EQ(offered, "t-critical-values.csv");
    // No message box appeared, so the save reported no error.
    EXPECT_EQ(watch.texts(), QStringList{});
    const std::string csv = FileBytes(home.filePath("table.csv"));
    EXPECT_EQ(csv.substr(0, 5), "DF;\"1");
    EXPECT_NE(csv.find("\n15;0,691;0,866;"), std::string::npos);
    EXPECT_EQ(NamesIn(QDir(home.path())), "table.csv") << "the suffix added, no temporary file left";
}

// Within a run the dialog reopens where the table was last saved, apart
// from the pictures' folder.
TEST_F(CriticalValuesWindowTest, SaveDialogReopensInTheLastFolder)
{
    ASSERT_TRUE(QDir(home.path()).mkpath("reports"));
    BoxWatcher watch;
    QStringList folders;
    // Captured by reference, so one answer serves all three saves and each change of target below
    // reaches the next dialog.
    QString target = home.filePath("reports/table");
    watch.answer<QFileDialog>([&](QFileDialog* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the save dialog never became active";
        // Noted before the target is typed, so it is the folder the dialog opened in, not the one
        // being saved to.
        folders.append(dialog->directory().absolutePath());
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(target);
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    window.saveTableAs();
    target = home.filePath("second");
    window.saveTableAs();
    target = home.filePath("third");
    window.saveTableAs();
    // Each entry shows where the save before it went: the second dialog opens in reports, the
    // third back in the home folder. The third target itself is not seen here.
    EXPECT_EQ(folders, (QStringList{home.path(), home.filePath("reports"), home.path()}))
        << "first the home folder, which has no Documents; then where the table went last";
    EXPECT_EQ(StartFolder(QStandardPaths::PicturesLocation), SaveFolder(QStandardPaths::PicturesLocation))
        << "the pictures keep their own";
    EXPECT_EQ(watch.texts(), QStringList{});
}

// Written whole or not at all: on a full disk the older file stays byte for
// byte, and the box says why.
TEST_F(CriticalValuesWindowTest, FailedSaveKeepsTheOlderFile)
{
    if (RanInAChildProcess())
        return;
    const QString path = home.filePath("table.csv");
    const std::string older = "an older table, to be kept";
    {
        // The file is closed at the end of this block, which puts the buffered bytes on disk
        // before the table is written over it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(older.c_str()) == qint64(older.size()));
    }
    QString error;
    {
        // The block ends the limit before the results are checked, and the error text is kept
        // outside it.
        FileSizeLimit limit(kNearlyFull);
        error = window.writeTable(path);
    }
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(FileBytes(path), older);
    EXPECT_EQ(NamesIn(QDir(home.path())), "table.csv") << "no temporary file left";

    BoxWatcher watch;
    watch.answer<QFileDialog>([&](QFileDialog* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the save dialog never became active";
        // A name not yet in the folder, so the dialog has no existing file to ask about replacing.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(home.filePath("elsewhere.csv"));
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    {
        FileSizeLimit limit(0);
        window.saveTableAs();
    }
    // The box gives the full path and, after it, the same reason that writeTable returned above.
    EXPECT_EQ(watch.texts(),
              QStringList{"The table could not be saved as " + home.filePath("elsewhere.csv") + ":\nFile too large"});
}

TEST_F(CriticalValuesWindowTest, OnlyTheRowsOnTheScreenAreComputed)
{
    // A model that counts the cells asked for, in the window's view.
    struct CountingModel : CriticalValuesModel {
        QVariant data(const QModelIndex& index, int role) const override
        {
            // Only requests for the shown text count; those for fonts, alignment and the like pass
            // through unrecorded.
            if (role == Qt::DisplayRole)
                rows.insert(index.row());
            return CriticalValuesModel::data(index, role);
        }
        // A set, so a row counts once however many of its cells are asked for; mutable because
        // data() is const.
        mutable std::set<int> rows;
    } counting;
    window.view()->setModel(&counting);
    show();
    QTest::qWait(50);
    // Drops the rows asked for while the window opened, so that only the jump to the bottom is
    // measured.
    counting.rows.clear();
    window.view()->scrollToBottom();
    // Paints at once instead of waiting for the event loop, so the rows are recorded before the
    // checks.
    window.view()->viewport()->repaint();
    // Shows that the last row really was painted; without this, the bound below would also hold
    // for an empty set.
    EXPECT_TRUE(counting.rows.contains(CriticalValuesModel::kNormalRow));
    EXPECT_LT(counting.rows.size(), 100u) << "rows computed for one screen";
}

}  // namespace
