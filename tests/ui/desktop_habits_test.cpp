// What a user of a desktop program expects of its windows: a window that is
// shown again comes back from the task bar, Enter presses the focused button,
// Esc closes a graph window, and no text is cut off.

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "table/critical_values_window.h"
#include "text_fit.h"
#include "ttest/ttest_window.h"
#include "ui/closing_window.h"
#include "ui/startup.h"

namespace {

using DesktopHabits = CalculatorFixture;

// Runs the program's event loop while `action` runs and reports how it ended:
// 0 when the closing window ended the program, 99 when it went on.
int ExitCodeOfEventLoopWhile(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
    QTimer goesOn;  // gone with this call, so that it ends no later event loop
    goesOn.setSingleShot(true);
    QObject::connect(&goesOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    goesOn.start(200);
    return QApplication::exec();
}

TEST_F(DesktopHabits, ShowingAMinimisedWindowAgainRestoresItAndKeepsItMaximised)
{
    struct Row {
        QWidget* (*window)();  // the windows are made afresh for each row
        std::function<void()> showAgain;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    const Row rows[] = {
        {[]() -> QWidget* { return Form4; }, [this] { click(form().Button3); }, Qt::WindowMinimized, Qt::WindowNoState},
        {[]() -> QWidget* { return Form4; }, [this] { click(form().Button4); }, Qt::WindowMinimized, Qt::WindowNoState},
        {[]() -> QWidget* { return Form4; }, [this] { click(form().Button3); },
         Qt::WindowMaximized | Qt::WindowMinimized, Qt::WindowMaximized},
        {[]() -> QWidget* { return Form2; }, [] { Form1->close(); }, Qt::WindowMinimized, Qt::WindowNoState},
    };
    for (const Row& row : rows) {
        startWith('.');
        QWidget* window = row.window();
        row.showAgain();
        window->setWindowState(row.before);
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
        row.showAgain();
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_EQ(window->windowState(), row.after) << window->objectName().toStdString();
    }
}

// Showing the density graph only makes it visible: where the user put it, it
// stays.
TEST_F(DesktopHabits, SeeIntervalGraphAgainLeavesTheDensityWindowWhereItIs)
{
    click(form().Button7);
    ASSERT_TRUE(Form5->isVisible());
    Form5->move(Form5->pos() + QPoint(-40, 25));
    const QPoint userPlace = Form5->pos();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    click(form().Button7);
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(Form5->pos(), userPlace);
}

TEST_F(DesktopHabits, EscAndTheCloseShortcutHideAGraphWindowButNotTheClosingWindow)
{
    const QKeyCombination close = QKeySequence::keyBindings(QKeySequence::Close).value(0)[0];
    for (QWidget* graph : {static_cast<QWidget*>(Form4), static_cast<QWidget*>(Form5)}) {
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), close}) {
            graph->show();
            graph->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
            QTest::keyClick(graph->windowHandle(), key.key(), key.keyboardModifiers());
            EXPECT_FALSE(graph->isVisible())
                << graph->objectName().toStdString() << " " << QKeySequence(key).toString().toStdString();
        }
    }

    Form1->close();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    const int code = ExitCodeOfEventLoopWhile([] { QTest::keyClick(Form2->windowHandle(), Qt::Key_Escape); });
    EXPECT_EQ(code, 99) << "Esc ended the program";
    EXPECT_TRUE(Form2->isVisible());
}

struct EnterRow {
    const char* button;
    const char* pcInput;  // typed into the Pc field first, so that Pc to T writes a new result
    // What the button's command shows once it has run; each result differs
    // from the start-up text ("95" becomes "95.0").
    std::function<bool()> done;
};

class EnterOnAButton : public CalculatorFixture,
                       public testing::WithParamInterface<std::tuple<EnterRow, QKeyCombination>> {};

TEST_P(EnterOnAButton, RunsItsCommand)
{
    const auto& [row, key] = GetParam();
    if (row.pcInput)
        form().Edit5->setText(row.pcInput);
    auto* button = form().findChild<QPushButton*>(row.button);
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(Form1->windowHandle(), key.key(), key.keyboardModifiers());
    EXPECT_TRUE(row.done());
}

const EnterRow kEnterRows[] = {
    {"Button1", nullptr, [] { return Form1->Edit4->text() == "95.0"; }},
    {"Button2", "97.5", [] { return Form1->Edit6->text() == "2.23"; }},
    {"Button5", nullptr, [] { return Form1->LabeledEdit8->text() == "90.0"; }},
    {"Button3", nullptr, [] { return Form4->isVisible() && Form1->Edit6->text().isEmpty(); }},
    {"Button4", nullptr, [] { return Form4->isVisible() && Form1->Edit4->text().isEmpty(); }},
    {"Button7", nullptr, [] { return Form5->isVisible(); }},
    {"Button8", nullptr, [] { return Form1->tableWindow() && Form1->tableWindow()->isVisible(); }},
    {"Button9", nullptr, [] { return Form1->tTestWindow() && Form1->tTestWindow()->isVisible(); }},
};

INSTANTIATE_TEST_SUITE_P(Keys, EnterOnAButton,
                         testing::Combine(testing::ValuesIn(kEnterRows),
                                          testing::Values(QKeyCombination(Qt::Key_Return),
                                                          QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter))));

TEST_F(DesktopHabits, EnterOnFinishEndsTheProgram)
{
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}) {
        startWith('.');
        Form1->close();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
        Form2->FinishButton->setFocus();
        const int code = ExitCodeOfEventLoopWhile(
            [key] { QTest::keyClick(Form2->windowHandle(), key.key(), key.keyboardModifiers()); });
        EXPECT_EQ(code, 0) << QKeySequence(key).toString().toStdString();
    }
}

// A key held down repeats its press; the button is pressed once.
TEST_F(DesktopHabits, AHeldEnterKeyPressesTheButtonOnce)
{
    QPushButton* button = form().Button1;
    button->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);
    for (const bool autoRepeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(button, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    EXPECT_EQ(clicks.count(), 1);
}

// Return, keypad Enter and Space press a focused button, once per press; no
// other key presses it, whatever else the key does (Tab and the arrows move
// the focus on).
const QKeyCombination kPressingKeys[] = {Qt::Key_Return, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter),
                                         Qt::Key_Space};
const QKeyCombination kOtherKeys[] = {Qt::Key_Shift,
                                      Qt::Key_Control,
                                      Qt::Key_Alt,
                                      Qt::Key_Meta,
                                      Qt::Key_CapsLock,
                                      Qt::Key_A,
                                      QKeyCombination(Qt::ShiftModifier, Qt::Key_G),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_A),
                                      Qt::Key_0,
                                      Qt::Key_5,
                                      Qt::Key_Period,
                                      Qt::Key_Comma,
                                      Qt::Key_Minus,
                                      Qt::Key_Tab,
                                      QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab),
                                      Qt::Key_Up,
                                      Qt::Key_Down,
                                      Qt::Key_Left,
                                      Qt::Key_Right,
                                      Qt::Key_Home,
                                      Qt::Key_End,
                                      Qt::Key_PageDown,
                                      Qt::Key_Backspace,
                                      Qt::Key_Delete,
                                      Qt::Key_Insert,
                                      Qt::Key_Escape,
                                      Qt::Key_F1};

struct FocusedButton {
    const char* name;
    bool inClosingWindow;
};

class KeysOnAFocusedButton : public CalculatorFixture, public testing::WithParamInterface<FocusedButton> {};

TEST_P(KeysOnAFocusedButton, OnlyEnterAndSpacePressItOncePerPress)
{
    const FocusedButton& focused = GetParam();
    if (focused.inClosingWindow)
        Form1->close();
    QWidget* window = focused.inClosingWindow ? static_cast<QWidget*>(Form2) : static_cast<QWidget*>(Form1);
    auto* button = window->findChild<QPushButton*>(focused.name);
    ASSERT_NE(button, nullptr);
    QSignalSpy clicks(button, &QPushButton::clicked);
    const auto pressEach = [&](const auto& keys, int expected) {
        for (const QKeyCombination key : keys) {
            const std::string keyName = QKeySequence(key).toString().toStdString();
            button->setFocus();
            if (window->focusWidget() != button)
                return ADD_FAILURE() << focused.name << " did not take the focus before " << keyName;
            clicks.clear();
            QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
            EXPECT_EQ(clicks.count(), expected) << focused.name << ", " << keyName;
        }
    };
    // In the event loop, where a user's keys come: Finish ends it there.
    QTimer::singleShot(0, [&] {
        pressEach(kPressingKeys, 1);
        pressEach(kOtherKeys, 0);
        QCoreApplication::exit();
    });
    QApplication::exec();
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeysOnAFocusedButton,
                         testing::Values(FocusedButton{"Button1", false}, FocusedButton{"Button2", false},
                                         FocusedButton{"Button3", false}, FocusedButton{"Button4", false},
                                         FocusedButton{"Button5", false}, FocusedButton{"Button7", false},
                                         FocusedButton{"Button8", false}, FocusedButton{"Button9", false},
                                         FocusedButton{"FinishButton", true}),
                         [](const testing::TestParamInfo<FocusedButton>& button) { return button.param.name; });

// No button is a default button: Enter in a field presses none, and a focused
// button is drawn as any focused button.
TEST_F(DesktopHabits, EnterInAFieldRunsNothing)
{
    QList<QPushButton*> buttons = form().findChildren<QPushButton*>() + Form2->findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    form().Edit3->setText("2");  // empties the Pc result that Calculate would write
    for (FieldEdit* field : {form().Edit1, form().Edit3, form().Edit5, form().LabeledEdit7, form().LabeledEdit9}) {
        field->setFocus();
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    EXPECT_EQ(form().Edit4->text(), "");
    EXPECT_EQ(form().Edit6->text(), "");  // emptied by leaving the Pc field, not refilled
    EXPECT_EQ(form().LabeledEdit8->text(), "90");
    EXPECT_FALSE(Form4->isVisible());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_TRUE(boxes->boxes().empty());
}

TEST_F(DesktopHabits, EveryLineOfBothMemosIsWholeAndVisible)
{
    EXPECT_EQ(form().Memo1->document()->blockCount(), 13);
    ExpectEveryLineWholeAndVisible(form().Memo1);
    Form2->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
    EXPECT_EQ(Form2->Memo1->document()->blockCount(), 5);
    ExpectEveryLineWholeAndVisible(Form2->Memo1);
}

}  // namespace
