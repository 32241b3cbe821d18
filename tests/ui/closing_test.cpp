// How the program ends: only through the closing window.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "calculator_fixture.h"
#include "ui/closing_window.h"
#include "ui/message_boxes.h"
#include "ui/startup.h"

namespace {

using Closing = CalculatorFixture;

// close() returns false when the window refuses to close. The second round asks again with the
// closing window already open.
TEST_F(Closing, ClosingTheMainWindowKeepsItAndShowsTheClosingWindowEveryTime)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Form1->close());
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_TRUE(Form2->isVisible());
    }
}

// Runs the event loop the way the program does and reports how it ended.
int RunEventLoopWhile(const std::function<void()>& action)
{
    // Queued to run inside exec(), because an exit() called before the loop starts has no effect.
    QTimer::singleShot(0, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If nothing ends the loop within 10 s, status 99 makes the comparison with 0 fail instead of
    // leaving the test hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    return QApplication::exec();
}

TEST_F(Closing, FinishEndsTheProgramWithStatusZero)
{
    // Brings up the closing window, so that its button can be clicked.
    Form1->close();
    EXPECT_EQ(RunEventLoopWhile([this] { click(Form2->FinishButton); }), 0);
}

TEST_F(Closing, ClosingTheClosingWindowEndsTheProgramLikeFinish)
{
    Form1->close();
    EXPECT_EQ(RunEventLoopWhile([] { Form2->close(); }), 0);
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(Closing, FinishKeepsItsDistanceFromTheBottomRightCorner)
{
    Form2->show();
    const QPoint fromCorner = Form2->rect().bottomRight() - Form2->FinishButton->geometry().bottomRight();
    const QRect memo = Form2->Memo1->geometry();
    // Growing the window by 60 by 40 must move the button's corner by just as much, while the memo
    // neither moves nor grows.
    Form2->resize(Form2->size() + QSize(60, 40));
    EXPECT_EQ(Form2->rect().bottomRight() - Form2->FinishButton->geometry().bottomRight(), fromCorner);
    EXPECT_EQ(Form2->Memo1->geometry(), memo);
}

TEST_F(Closing, ClosingMemoThanksTheUser)
{
    const QStringList lines = Form2->Memo1->toPlainText().split('\n');
    // Asserted, since the lines below index up to 4.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "Thank you for the using the t - test calculator");
    // At least 11 leading spaces; more would pass too.
    EXPECT_TRUE(lines[3].startsWith(QString(11, ' ')));
    EXPECT_TRUE(lines[4].startsWith(QString(15, ' ')));
}

// The error box adds a full stop after a message that ends in a character
// sorting after '.', and only then.
TEST(ErrorBoxText, AddsAFullStopByCharacterOrder)
{
    // By character code ')' is 0x29, '.' is 0x2E, '5' is 0x35 and '?' is 0x3F, so only the last
    // two get a stop. An empty message has no last character and stays empty.
    const std::pair<const char*, const char*> rows[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"value 5", "value 5."},
        {"(U)", "(U)"},  // ')' sorts before '.'
        {"done.", "done."},
        {"what?", "what?."},  // '?' sorts after '.'
        {"", ""},
    };
    for (const auto& [message, shown] : rows)
        EXPECT_EQ(WithFullStop(message), shown) << message;
}

TEST_F(Closing, ErrorBoxCarriesTheApplicationTitleAndACriticalIcon)
{
    // The exception ends inside RunGuarded, which reports it in a box and returns false. The
    // fixture's watcher presses OK, so the call comes back, and the full stop in the recorded text
    // is the one added for display.
    EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("Floating point overflow"); }));
    ASSERT_EQ(boxes->boxes().size(), 1u);
    EXPECT_EQ(boxes->boxes()[0].title, "Student's t-test calculator");
    EXPECT_EQ(boxes->boxes()[0].text, "Floating point overflow.");
    EXPECT_EQ(boxes->boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(Form1->isVisible());
}

}  // namespace
