/*
 * Plays one random user action on the t-test, power, table or graph windows, then judges the state
 * it leaves. A weighted draw picks the kind of window; one that is not on the screen is opened,
 * which uses up the turn, and otherwise one of its controls is worked. The action then waits until
 * neither calculating window has results pending and compares the field typed into with the text
 * expected there. A failure found on the way is kept for the check, which reports it first. The
 * check must therefore follow its action, since the next action overwrites the failure.
 */
#include "random_window_use.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <array>
#include <vector>

#include "desktop/summary_field.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "power/power_window.h"
#include "random_field_text.h"
#include "table/critical_values_view.h"
#include "table/critical_values_window.h"
#include "ttest/data_box.h"
#include "ttest/data_column_model.h"
#include "ttest/ttest_window.h"
#include "ui/main_window.h"

namespace {

// The limit for each window's wait, not for both together: with two slow windows one action can
// take up to twice this long.
constexpr int kResultsWithin = 20000;  // milliseconds

// Gives null when there is nothing to choose from, so callers whose list can be empty have to test
// the result. A braced list at the call gives the compiler nothing to deduce T from, which is why
// the calls with combo boxes name it.
template <class T> T* PickOf(std::mt19937_64& random, const std::vector<T*>& choices)
{
    return choices.empty() ? nullptr
                           : choices[static_cast<std::size_t>(Pick(random, static_cast<int>(choices.size())))];
}

// Figures at the statistics' edges, as a user who tries them types them.
QString EdgeFigure(std::mt19937_64& random)
{
    // With a double, adding 1e-16 or 1e-17 to 1 leaves 1 unchanged, while adding 1e-15 does not;
    // 1.7e308 is just below the largest finite value. The figures keep their decimal point even
    // when the program runs with a comma as separator. The text 1 stands twice, so two of the
    // indexes draw it.
    static constexpr std::array edges = {"-inf",   "inf", "nan",     "1e-16", "1e-17", "1e35", "1e40", "1e300",
                                         "1e-300", "0",   "1",       "2",     "-1",    "0.5",  "1e17", "99.9999999999",
                                         "1e-15",  "100", "1.7e308", "1",     "10",    "0.05", "0.9"};
    return QString::fromLatin1(edges[static_cast<std::size_t>(Pick(random, static_cast<int>(edges.size())))]);
}

QString TypedFigure(std::mt19937_64& random)
{
    // Half the figures are edge cases and half are the same random texts that the main window's
    // fields get, so texts that are no number come up too.
    return Chance(random, 50) ? EdgeFigure(random) : RandomFieldText(random);
}

// A text as pasted from a spreadsheet or a web page: a column or two, with
// now and then a header, a first line that looks like a number and is
// none, empty lines, and Windows line ends.
QString PastedData(std::mt19937_64& random)
{
    // The literals with byte escapes are split because a hexadecimal escape takes in every hex
    // digit that follows it: joined to the next piece, its digits would become part of the escape.
    // The bytes are UTF-8, so the chosen line has to be read with fromUtf8.
    static constexpr std::array firstLines = {"before",
                                              "NaN",
                                              "inf",
                                              "NA",
                                              "\xEF\xBB\xBF"
                                              "1",
                                              "1\xC2\xA0"
                                              "000",
                                              "1,000",
                                              "\xE2\x88\x92"
                                              "11.5",
                                              "",
                                              "x y",
                                              "\xEF\xBC\x91"};
    QString text;
    if (Chance(random, 30))
        text +=
            QString::fromUtf8(firstLines[static_cast<std::size_t>(Pick(random, static_cast<int>(firstLines.size())))]) +
            QLatin1Char('\n');
    // Usually 0 to 29 lines, and in about 3 of 100 pastes 3000, to load the box with a long
    // column. With 0 lines and no first line the pasted text is empty.
    const int lines = Chance(random, 3) ? 3000 : Pick(random, 30);
    const bool twoColumns = Chance(random, 30);
    for (int line = 0; line < lines; ++line) {
        // Trimming keeps blanks, tabs or line ends at the edges of a random text from adding
        // columns or rows. One first cell in ten is left empty; with two columns such a line still
        // gets its tab and second figure, so it is a row with a gap and not an empty line.
        text += Chance(random, 10) ? QString() : TypedFigure(random).trimmed();
        if (twoColumns)
            text += QLatin1Char('\t') + TypedFigure(random).trimmed();
        // The line end is drawn anew for each line, so one paste can mix both kinds.
        text += QLatin1String(Chance(random, 80) ? "\n" : "\r\n");
    }
    return text;
}

// Sets the index directly, without opening the list; the draw may land on the entry already
// chosen, and then nothing changes.
void Choose(std::mt19937_64& random, QComboBox* choice)
{
    choice->setCurrentIndex(Pick(random, choice->count()));
}

// The callback turns a plain index into the window's own field, so that one loop serves both
// windows although each has its own Field type. isVisibleTo asks whether the field would show once
// the window does, which leaves out the fields hidden within the window.
std::vector<QLineEdit*> VisibleFields(QWidget* window, int count, const std::function<SummaryField&(int)>& field)
{
    std::vector<QLineEdit*> visible;
    for (int which = 0; which < count; ++which)
        if (field(which).edit()->isVisibleTo(window))
            visible.push_back(field(which).edit());
    return visible;
}

// Visibility is tested as well because QPushButton::click does nothing on a disabled button but
// does press a hidden one, which no user could reach.
std::vector<QPushButton*> Enabled(std::initializer_list<QPushButton*> buttons)
{
    std::vector<QPushButton*> enabled;
    for (QPushButton* button : buttons)
        if (button->isEnabled() && button->isVisible())
            enabled.push_back(button);
    return enabled;
}

QString Resize(std::mt19937_64& random, QWidget* window)
{
    // Widths run from 200 to 1499 and heights from 200 to 1399. The note gives the size asked for;
    // a window with a larger minimum size stays larger.
    const QSize size(200 + Pick(random, 1300), 200 + Pick(random, 1200));
    window->resize(size);
    return QStringLiteral("resize %1 to %2x%3").arg(window->objectName()).arg(size.width()).arg(size.height());
}

}  // namespace

// The caller passes in its own way of activating a window, so that both sets of actions wait for
// activation by the same rule before they send keys.
RandomWindowUse::RandomWindowUse(std::mt19937_64& random, std::function<void(QWidget*)> activate)
    : random_(random), activate_(std::move(activate))
{
}

QString RandomWindowUse::act(TForm1& form)
{
    // Without this reset, an action that types nothing would be compared with the text of an
    // earlier one, which may have been changed since.
    typed_ = nullptr;
    // The weights are 45 for the t-test, 25 for power, 12 for the table and 18 for the graphs: a
    // roll of 69 goes to the power window, one of 70 to the table.
    const int roll = Pick(random_, 100);
    QString done = roll < 45   ? useTTest(form)
                   : roll < 70 ? usePower(form)
                   : roll < 82 ? useTable(form)
                               : useGraph(form);
    // Waiting comes before the comparison, so a field that is rewritten when the results arrive is
    // caught as well. A wait that ran out takes precedence over a wrong text.
    failure_ = waitForResults(form);
    if (failure_.isEmpty() && typed_ && typed_->text() != typedText_)
        failure_ =
            typed_->accessibleName() + " holds \"" + typed_->text() + "\" after typing, not \"" + typedText_ + "\"";
    return done;
}

// Selects the field's text and types over it, or adds to it.
QString RandomWindowUse::typeInto(QLineEdit* field)
{
    activate_(field->window());
    field->setFocus();
    const QString text = TypedFigure(random_);
    // Four times in five the new text replaces the old, otherwise it is added at the end. The
    // expected text is worked out before any key is sent: with 12 in the field and 0.5 typed, it
    // is 0.5 or 120.5.
    if (Chance(random_, 80)) {
        field->selectAll();
        typedText_ = text;
    } else {
        field->end(false);
        typedText_ = field->text() + text;
    }
    // An empty text has no keys to send. Delete then clears the selected text, or does nothing
    // with the cursor at the end, and both agree with the text expected.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    typed_ = field;
    return QStringLiteral("type \"%1\" into %2 of %3")
        .arg(text, field->accessibleName(), field->window()->objectName());
}

QString RandomWindowUse::useTTest(TForm1& form)
{
    TTestWindow* window = form.tTestWindow();
    // The window may not have been created yet or may be hidden. Opening it is the whole action,
    // so the code below can rely on a window that is there and visible.
    if (!window || !window->isVisible()) {
        form.Button9Click();
        return QStringLiteral("open the t-test window");
    }
    activate_(window);
    switch (Pick(random_, 12)) {
    case 0:
    case 1: {
        QComboBox* choice = PickOf<QComboBox>(random_, {window->designChoice(), window->input(), window->alternative(),
                                                        window->spread(), window->pairedFigures()});
        Choose(random_, choice);
        return "choose " + choice->currentText() + " in the t-test window";
    }
    case 2:
    case 3:
    case 4:
        return typeInto(
            PickOf(random_, VisibleFields(window, TTestWindow::FieldCount, [window](int which) -> SummaryField& {
                       return window->field(static_cast<TTestWindow::Field>(which));
                   })));
    case 5:
    case 6: {
        // The data boxes are worked under the Data input, so that is chosen first. The second box
        // can still be hidden then, and the paste goes to the first instead.
        window->input()->setCurrentIndex(TTestWindow::Data);
        DataBox* box = window->dataBox(1 + Pick(random_, 2));
        if (!box->isVisible())
            box = window->dataBox(1);
        QApplication::clipboard()->setText(PastedData(random_));
        box->setFocus();
        // The paste lands either on a full selection or at one cell of the first column, within
        // the first 40 rows at most, however long an earlier paste has made the box.
        if (Chance(random_, 30))
            box->selectAll();
        else
            box->setCurrentIndex(box->model()->index(Pick(random_, std::min(box->model()->rowCount(), 40)), 0));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return "paste into " + box->objectName();
    }
    case 7: {
        window->input()->setCurrentIndex(TTestWindow::Data);
        DataBox* box = window->dataBox(window->dataBox(2)->isVisible() ? 1 + Pick(random_, 2) : 1);
        box->setFocus();
        box->setCurrentIndex(box->model()->index(Pick(random_, std::min(box->model()->rowCount(), 40)), 0));
        const QString text = QString::number(Pick(random_, 100)) + (Chance(random_, 50) ? QStringLiteral(".5") : "");
        // The first character goes to the box itself, the rest to whatever has the focus after it,
        // which is the cell's editor once that key has opened it. For 42.5 the box gets 4 and the
        // editor 2.5. Return keeps the entry and Escape drops it.
        QTest::keyClick(box, text.front().toLatin1());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Chance(random_, 80) ? Qt::Key_Return : Qt::Key_Escape);
        return "type " + text + " into a cell of " + box->objectName();
    }
    case 8: {
        DataBox* box = window->dataBox(1 + Pick(random_, 2));
        box->setFocus();
        box->selectAll();
        // Key and modifier are drawn apart, so a plain C and Ctrl+Delete occur beside Ctrl+C and
        // Delete.
        QTest::keyClick(box, Chance(random_, 50) ? Qt::Key_C : Qt::Key_Delete,
                        Chance(random_, 50) ? Qt::ControlModifier : Qt::NoModifier);
        return "copy or delete in " + box->objectName();
    }
    case 9:
    case 10: {
        QPushButton* button = PickOf(random_, Enabled({window->copyResultsButton(), window->copyFullPrecisionButton(),
                                                       window->copySentenceButton(), window->seeTestGraphButton(),
                                                       window->planNextStudyButton()}));
        // Null means that none of these buttons is both enabled and visible; the turn then passes
        // without a press.
        if (!button)
            return QStringLiteral("no button of the t-test window to press");
        button->click();
        return "click " + button->text();
    }
    default:
        return Resize(random_, window);
    }
}

QString RandomWindowUse::usePower(TForm1& form)
{
    PowerWindow* window = form.powerWindow();
    if (!window || !window->isVisible()) {
        form.PowerClick();
        return QStringLiteral("open the power window");
    }
    activate_(window);
    switch (Pick(random_, 8)) {
    case 0:
    case 1: {
        QComboBox* choice = PickOf<QComboBox>(
            random_, {window->designChoice(), window->alternative(), window->solveFor(), window->effectFrom()});
        Choose(random_, choice);
        return "choose " + choice->currentText() + " in the power window";
    }
    case 2:
    case 3:
    case 4:
        return typeInto(
            PickOf(random_, VisibleFields(window, PowerWindow::FieldCount, [window](int which) -> SummaryField& {
                       return window->field(static_cast<PowerWindow::Field>(which));
                   })));
    case 5:
    case 6: {
        QPushButton* button = PickOf(
            random_, Enabled({window->copyResultsButton(), window->copyFullPrecisionButton(),
                              window->copySentenceButton(), window->hypothesesButton(), window->powerCurveButton()}));
        if (!button)
            return QStringLiteral("no button of the power window to press");
        button->click();
        return "click " + button->text();
    }
    default:
        return Resize(random_, window);
    }
}

QString RandomWindowUse::useTable(TForm1& form)
{
    CriticalValuesWindow* window = form.tableWindow();
    if (!window || !window->isVisible()) {
        form.Button8Click();
        return QStringLiteral("open the table");
    }
    activate_(window);
    switch (Pick(random_, 4)) {
    case 0:
        return typeInto(window->pcField());
    case 1:
        // Both ends of the spin box's range can be drawn, hence the 1 added: a range of 2 to 5
        // gives 2 plus a pick from 0 to 3.
        window->decimals()->setValue(window->decimals()->minimum() +
                                     Pick(random_, window->decimals()->maximum() - window->decimals()->minimum() + 1));
        return QStringLiteral("%1 decimals in the table").arg(window->decimals()->value());
    case 2: {
        QTableView* view = window->view();
        const QModelIndex from =
            view->model()->index(Pick(random_, view->model()->rowCount()), Pick(random_, view->model()->columnCount()));
        view->setFocus();
        view->setCurrentIndex(from);
        // Extends the selection from the chosen cell to the one below, so that the copy spans two
        // rows; from the last row there is none below to add.
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        return QStringLiteral("copy the table's cells from row %1").arg(from.row());
    }
    default:
        return Resize(random_, window);
    }
}

// A key on the picture of a graph of the test or of the plan, or its window closed.
QString RandomWindowUse::useGraph(TForm1& form)
{
    std::vector<GraphWindow*> shown;
    // The graph windows of the plan belong to the power window and can be asked for only when that
    // exists. The casts give the list one common type, and a null pointer stays null through them,
    // to be dropped by the test in the loop.
    for (GraphWindow* window :
         {static_cast<GraphWindow*>(form.testGraphWindow()),
          static_cast<GraphWindow*>(form.powerWindow() ? form.powerWindow()->hypothesesWindow() : nullptr),
          static_cast<GraphWindow*>(form.powerWindow() ? form.powerWindow()->powerCurveWindow() : nullptr)})
        if (window && window->isVisible())
            shown.push_back(window);
    GraphWindow* window = PickOf(random_, shown);
    // With no graph on the screen the turn goes to the t-test window, where a graph can be opened.
    if (!window)
        return useTTest(form);
    activate_(window);
    if (Chance(random_, 8)) {
        window->close();
        return "close " + window->objectName();
    }
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static constexpr Key keys[] = {{Qt::Key_Left, Qt::NoModifier},       {Qt::Key_Right, Qt::NoModifier},
                                   {Qt::Key_PageUp, Qt::NoModifier},     {Qt::Key_PageDown, Qt::NoModifier},
                                   {Qt::Key_Home, Qt::NoModifier},       {Qt::Key_End, Qt::NoModifier},
                                   {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Plus, Qt::ControlModifier},
                                   {Qt::Key_Minus, Qt::ControlModifier}, {Qt::Key_0, Qt::ControlModifier}};
    const Key& key = keys[Pick(random_, static_cast<int>(std::size(keys)))];
    window->Image1->setFocus();
    QTest::keyClick(window->Image1, key.key, key.modifiers);
    return QStringLiteral("key %1 on %2")
        .arg(QKeySequence(QKeyCombination(key.modifiers, key.key)).toString(), window->objectName());
}

// Waits on both windows whichever one was used, hidden or not, and skips one that does not exist
// yet. qWaitFor keeps the event loop running meanwhile, so that pending work can finish. The
// result is empty when all is settled.
QString RandomWindowUse::waitForResults(TForm1& form)
{
    TTestWindow* tTest = form.tTestWindow();
    if (tTest && !QTest::qWaitFor([tTest] { return !tTest->resultsPending(); }, kResultsWithin))
        return QStringLiteral("the t-test window's results did not come within %1 ms").arg(kResultsWithin);
    PowerWindow* power = form.powerWindow();
    if (power && !QTest::qWaitFor([power] { return !power->resultsPending(); }, kResultsWithin))
        return QStringLiteral("the power window's plan did not come within %1 ms").arg(kResultsWithin);
    return {};
}

QString RandomWindowUse::check(TForm1& form) const
{
    if (!failure_.isEmpty())
        return failure_;
    if (const TTestWindow* window = form.tTestWindow()) {
        const bool results = window->results()->model()->rowCount() > 0;
        // Both buttons must be enabled exactly when the results table has rows. With 0 rows, one
        // enabled button is a failure; with rows, one disabled button is.
        if (window->seeTestGraphButton()->isEnabled() != results ||
            window->planNextStudyButton()->isEnabled() != results)
            return QStringLiteral("the t-test window's graph and plan buttons do not follow its %1 rows of results")
                .arg(window->results()->model()->rowCount());
        // Equality is the failure here: an empty sentence beside results, or a sentence without
        // any.
        if (window->sentence()->text().isEmpty() == results)
            return QStringLiteral("the t-test window's sentence does not follow its results");
    }
    if (const PowerWindow* window = form.powerWindow()) {
        // The plan is the reference: the hypotheses button must be enabled, and the results must
        // have rows, exactly when there is one.
        const bool plan = window->shownPlan().has_value();
        if (window->hypothesesButton()->isEnabled() != plan || (window->results()->model()->rowCount() > 0) != plan)
            return QStringLiteral("the power window's results and pictures do not follow its plan");
    }
    return {};
}
