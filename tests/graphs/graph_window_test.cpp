/*
 * Checks the graph windows Form4 and Form5 as built, when given a picture, and when resized or
 * driven by keys. The parameterised tests take a window's designed figures from a Design row and
 * make a new window, showing it only where its size changes. Pictures go in through Image1's
 * setPicture and come back as pixels, compared with a grab of the widget or with RenderImage at
 * the same scale. The SizeKeys tests use Form4 alone, and their figures hold only for an 800 x 800
 * screen and a 2-pixel frame.
 */
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/canvas_picture.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/picture_probe.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Design {
    std::unique_ptr<GraphWindow> (*make)();
    CanvasPicture (*startUp)();
    const char* name;
    const char* caption;
    QPoint position;
    QSize clientSize;  // the outer size less the frame
    QRect image;
};

class GraphWindowTest : public testing::TestWithParam<Design> {};

// A plain picture with one odd pixel.
CanvasPicture PlainPicture(QColor colour)
{
    // The colour is captured by value because draw runs after this function has returned. The size
    // is Image1's designed 481 x 321, so at 1x a picture pixel is a widget pixel.
    return {.size = QSize(481, 321),
            .draw =
                [colour](Canvas& canvas) {
                    canvas.setBrushColor(colour);
                    canvas.fillRect(0, 0, 481, 321);
                    canvas.setBrushColor(Qt::yellow);
                    // The right and bottom edges are exclusive, so this fills just (10, 20). It
                    // comes after the background, which would otherwise cover it.
                    canvas.fillRect(10, 20, 11, 21);
                },
            .name = QStringLiteral("Plain"),
            .description = QStringLiteral("Plain with a yellow pixel"),
            .fileStem = QStringLiteral("plain"),
            .trace = {}};
}

TEST_P(GraphWindowTest, IsBuiltAsDesignedAndHidden)
{
    const Design& design = GetParam();
    const auto window = design.make();
    EXPECT_EQ(window->objectName(), design.name);
    EXPECT_EQ(window->windowTitle(), design.caption);
    EXPECT_EQ(window->pos(), design.position);
    EXPECT_EQ(window->size(), design.clientSize);
    EXPECT_FALSE(window->isVisible());

    // findChildren searches the whole tree below the window, so a control nested in another would
    // count too.
    const auto children = window->findChildren<QWidget*>();
    ASSERT_EQ(children.size(), 1) << "Image1 is the only control";
    EXPECT_EQ(children.front(), window->Image1);
    EXPECT_EQ(window->Image1->objectName(), "Image1");
    EXPECT_EQ(window->Image1->geometry(), design.image);
}

TEST_P(GraphWindowTest, ShowsThePictureItIsGiven)
{
    const auto window = GetParam().make();
    window->Image1->setPicture(PlainPicture(Qt::darkCyan));
    const QImage picture = window->Image1->picture();
    EXPECT_EQ(picture.pixelColor(10, 20), Qt::yellow);
    // QImage's == is false for images of different formats, so the grab is first converted to the
    // picture's format.
    EXPECT_EQ(window->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
}

TEST_P(GraphWindowTest, OffersSaveAndCopyOnRightClickAndShortcuts)
{
    const auto window = GetParam().make();
    PictureView* view = window->Image1;
    EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    const auto actions = view->actions();
    ASSERT_EQ(actions.size(), 7);
    EXPECT_EQ(actions[0]->text(), "Save picture as...");
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(actions[1]->text(), "Copy picture");
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    view->setPicture(PlainPicture(Qt::darkMagenta));
    actions[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), view->picture());
}

// The menu names the first of each action's keys.
TEST_P(GraphWindowTest, OffersTheSizesInTheMenuWithTheirKeys)
{
    const auto window = GetParam().make();
    const auto actions = window->Image1->actions();
    ASSERT_EQ(actions.size(), 7);
    const auto keys = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
    EXPECT_EQ(actions[4]->text(), "Enlarge window");
    EXPECT_EQ(actions[4]->shortcuts(), (QList{keys("Ctrl++"), keys("Ctrl+="), keys("Ctrl+Num++")}));
    EXPECT_EQ(actions[5]->text(), "Shrink window");
    EXPECT_EQ(actions[5]->shortcuts(), (QList{keys("Ctrl+-"), keys("Ctrl+Num+-")}));
    EXPECT_EQ(actions[6]->text(), "Designed size");
    EXPECT_EQ(actions[6]->shortcuts(), (QList{keys("Ctrl+0"), keys("Ctrl+Num+0")}));
}

// Grown, the picture is drawn afresh for its size; back at the designed size
// it is the pixel-exact 1x picture again.
TEST_P(GraphWindowTest, DrawsThePictureAfreshAtTheScaleOfTheWindow)
{
    const Design& design = GetParam();
    const auto window = design.make();
    const CanvasPicture picture = design.startUp();
    window->Image1->setPicture(picture);
    // Qt holds back a hidden widget's resize events until it is shown, so the layout is tested on
    // a shown window.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << "the window was never shown";

    window->resize(design.clientSize * 2);
    EXPECT_EQ(window->Image1->geometry(), QRect(design.image.topLeft() * 2, design.image.size() * 2));
    const QImage doubled = window->Image1->picture();
    // Checked apart because QImage's == does not compare the ratio: the result must count as 962 x
    // 642 at ratio 1, not as 481 x 321 at ratio 2.
    EXPECT_EQ(doubled.devicePixelRatio(), 1.0);
    EXPECT_EQ(doubled, RenderImage(picture, 2)) << "the pixels of the picture at ratio 2";
    EXPECT_EQ(window->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), doubled) << "shown 1:1";

    window->resize(design.clientSize);
    EXPECT_EQ(window->Image1->geometry(), design.image);
    EXPECT_EQ(window->Image1->picture(), RenderImage(picture, 1)) << "bit for bit as designed";
}

// A function pointer's return type must match exactly, hence the lambdas' explicit base type. The
// last argument names the runs Form4 and Form5; gtest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Windows, GraphWindowTest,
    testing::Values(Design{[]() -> std::unique_ptr<GraphWindow> { return std::make_unique<TForm4>(); },
                           StartUpCumulative,
                           "Form4",
                           "Cumulative t - probability distribution function",
                           {758, 110},
                           {510, 349},
                           {16, 16, 481, 321}},
                    Design{[]() -> std::unique_ptr<GraphWindow> { return std::make_unique<TForm5>(); },
                           StartUpDensity,
                           "Form5",
                           "Density function of t - probability distribution",
                           {760, 196},
                           {512, 342},
                           {16, 9, 481, 321}}),
    [](const testing::TestParamInfo<Design>& row) { return std::string(row.param.name); });

// At 1.5 times the designed size the marker's 1x column 331 covers device
// columns 496.5 to 498: column 497 wholly, 496 half.
TEST(GrownCumulativeGraph, MarkerStandsOnItsColumnScaled)
{
    TForm4 window;
    window.Image1->setPicture(StartUpCumulative());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window was never shown";
    // 510 x 1.5 = 765, and 349 x 1.5 = 523.5 is taken up to 524. The width is then the tighter
    // side, so the scale is 1.5 and the picture's 721.5 x 481.5 becomes 722 x 482.
    window.resize(765, 524);
    const QImage picture = window.Image1->picture();
    ASSERT_EQ(picture.size(), QSize(722, 482));
    const QRect red = BoundsOf(picture, kRed);
    EXPECT_EQ(red.left(), 497);
    EXPECT_EQ(red.right(), 497);
    // A dash at the foot: 1x rows 258 to 260, device rows 387 to 391.
    EXPECT_EQ(ColourAt(picture, 497, 388), kRed);
    EXPECT_NE(ColourAt(picture, 496, 388), kBlue) << "half covered";
    EXPECT_EQ(ColourAt(picture, 495, 388), kBlue);
    EXPECT_EQ(ColourAt(picture, 498, 388), kBlue);
}

// The size keys on a shown, active Form4, on the offscreen platform's screen.
class SizeKeys : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so another platform fails on its
    // screen or frame, not on a puzzling size later. Shortcuts need an active window, hence the
    // wait.
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "Form4 never became active";
        ASSERT_EQ(window.screen()->availableGeometry(), kScreen) << "the screen these steps assume";
        ASSERT_EQ(window.frameGeometry(), window.geometry().marginsAdded(QMargins(2, 2, 2, 2)))
            << "the frame this platform draws";
    }

    // The client size after the key, once the window has it.
    QSize press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&window, key, modifiers);
        return window.size();
    }

    void maximise()
    {
        window.showMaximized();
        // The platform may maximise with a delay, so this waits for the size: 800 less 2 pixels a
        // side is 796.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(796, 796); }))
            << "the window was never maximised";
    }

    static constexpr QRect kScreen{0, 0, 800, 800};
    TForm4 window;
};

TEST_F(SizeKeys, GrowByAQuarterOfTheDesignedSizeUpToTheScreen)
{
    // A quarter of 510 x 349: 128 x 87, the half rounded away from zero.
    EXPECT_EQ(press(Qt::Key_Plus), QSize(638, 436));
    // The step stays a quarter of the designed size, not of the present one: 638 + 128 = 766, 436
    // + 87 = 523.
    EXPECT_EQ(press(Qt::Key_Equal), QSize(766, 523));
    // The frame's 2 pixels a side within the screen's 800 x 800.
    EXPECT_EQ(press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier), QSize(796, 610)) << "the screen's edge";
    // Form4 is designed to stand at x = 758, so at 796 wide it has to move left to fit.
    EXPECT_TRUE(kScreen.contains(window.frameGeometry())) << "moved onto the screen";
    // With the width at its limit the height grows alone: 610 + 87 = 697, then 784, then 871 held
    // to 796.
    EXPECT_EQ(press(Qt::Key_Plus), QSize(796, 697));
    EXPECT_EQ(press(Qt::Key_Plus), QSize(796, 784));
    EXPECT_EQ(press(Qt::Key_Plus), QSize(796, 796));
    EXPECT_EQ(press(Qt::Key_Plus), QSize(796, 796));
    EXPECT_EQ(window.frameGeometry(), kScreen);
    // s = 796 / 510: the layout 796 x 544.7, 125.6 from the top; the picture
    // 750.7 x 501.0 at (25.0, 150.6).
    EXPECT_EQ(window.Image1->geometry(), QRect(25, 151, 751, 502));
}

TEST_F(SizeKeys, ShrinkByAQuarterDownToTheDesignedSize)
{
    window.resize(800, 600);
    EXPECT_EQ(press(Qt::Key_Minus), QSize(672, 513));
    EXPECT_EQ(press(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier), QSize(544, 426));
    // One more full step would give 544 - 128 = 416 and 426 - 87 = 339, so both sides stop at 510
    // x 349.
    EXPECT_EQ(press(Qt::Key_Minus), QSize(510, 349)) << "the designed size";
    EXPECT_EQ(press(Qt::Key_Minus), QSize(510, 349));
    window.resize(400, 500);
    // The width, already under 510, is neither shrunk nor raised; only the height drops, 500 - 87
    // = 413.
    EXPECT_EQ(press(Qt::Key_Minus), QSize(400, 413)) << "a side below the designed size stays";
}

TEST_F(SizeKeys, LeaveAMaximisedWindowExceptToGrow)
{
    maximise();
    EXPECT_EQ(press(Qt::Key_Plus), QSize(796, 796));
    EXPECT_TRUE(window.isMaximized());
    // Counted from the maximised size, not from the one before it: 796 - 128 = 668, 796 - 87 =
    // 709.
    EXPECT_EQ(press(Qt::Key_Minus), QSize(668, 709));
    EXPECT_FALSE(window.isMaximized());

    maximise();
    EXPECT_EQ(press(Qt::Key_0), QSize(510, 349));
    EXPECT_FALSE(window.isMaximized());
    // At scale 1 no centring margin is left, so the picture is back at its designed corner.
    EXPECT_EQ(window.Image1->geometry(), QRect(16, 16, 481, 321));
}

}  // namespace
