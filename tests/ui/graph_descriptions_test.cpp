// What a screen reader gets from the graph pictures: their names, the figures
// they show (those of their last drawing) with the trace's start, and the
// keyboard focus.

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "calculator_fixture.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "ui/startup.h"

namespace {

using GraphDescriptions = CalculatorFixture;

std::string Spoken(QWidget* picture, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
    return accessible ? accessible->text(text).toStdString() : "(not accessible)";
}

// After the figures, where the trace starts, how the keys move it and how they play it.
const std::string kTraceKeys =
    "Left and Right move the trace by 0.01, Page Up and Page Down by 0.5, Home and End to -4 and 4, Enter to ";
const std::string kSoundKeys = "; H plays the curve as sound, A turns the audio trace on and off";
const std::string kCumulativeKeys = kTraceKeys + "the marked t" + kSoundKeys;

TEST_F(GraphDescriptions, SeeGraphNamesTheFiguresDrawnAndFocusesThePicture)
{
    typeInto(form().Edit1, "5");
    typeInto(form().Edit3, "-2.5");
    click(form().Button1);
    click(form().Button3);

    EXPECT_EQ(Spoken(Form4->Image1, QAccessible::Name), "Cumulative t-distribution");
    EXPECT_EQ(Spoken(Form4->Image1, QAccessible::Description),
              "Degrees of freedom = 5; t-value = -2.5; cumulative probability = 0.03; trace: t = -2.50; "
              "P(X<t) = 2.72 %; P(X>t) = 97.28 %; P(|X|>|t|) = 5.45 %; " +
                  kCumulativeKeys);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
    EXPECT_EQ(QApplication::focusWidget(), Form4->Image1);

    // The description stays that of the drawing while the fields change.
    Form1->activateWindow();
    typeInto(form().Edit3, "1");
    EXPECT_EQ(Spoken(Form4->Image1, QAccessible::Description),
              "Degrees of freedom = 5; t-value = -2.5; cumulative probability = 0.03; trace: t = -2.50; "
              "P(X<t) = 2.72 %; P(X>t) = 97.28 %; P(|X|>|t|) = 5.45 %; " +
                  kCumulativeKeys);
}

// The menu key on the focused picture opens its menu.
TEST_F(GraphDescriptions, MenuKeyOpensSaveCopySoundAndSizes)
{
    click(form().Button3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form4));
    QStringList offered;
    QTimer watch;  // ends with the test, menu or not
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                offered.append(action->text());
            menu->close();
        }
    });
    watch.start(0);
    // What the platform makes of the menu key: a keyboard request to the focused widget.
    QWidget* picture = QApplication::focusWidget();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10), picture->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(picture, &request);
    EXPECT_EQ(offered, QStringList({"Save picture as...", "Copy picture", "Play the curve as sound", "Audio trace",
                                    "Enlarge window", "Shrink window", "Designed size"}));
}

TEST_F(GraphDescriptions, SeeIntervalGraphNamesTheInterval)
{
    typeInto(form().LabeledEdit7, "-1");
    typeInto(form().LabeledEdit9, "2");
    click(form().Button5);  // P(-1 < X < 2) = 0.9633 - 0.1704
    click(form().Button7);

    EXPECT_EQ(Spoken(Form5->Image1, QAccessible::Name), "t-density with interval");
    EXPECT_EQ(Spoken(Form5->Image1, QAccessible::Description),
              "Degrees of freedom = 10; L = -1; U = 2; interval probability = 0.793; trace: t = -1.00; "
              "P(X<t) = 17.0 %; P(X>t) = 83.0 %; P(|X|>|t|) = 34.1 %; f(t) = 0.230; " +
                  kTraceKeys + "L, then U" + kSoundKeys);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form5));
    EXPECT_EQ(QApplication::focusWidget(), Form5->Image1);
}

}  // namespace
