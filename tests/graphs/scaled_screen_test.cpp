// At pixel ratio 2 the windows show the pictures drawn at device resolution:
// the same layout in logical pixels, each 1x pixel on its 2x2 device pixels,
// but the texts and the curves drawn finer than the 1x picture doubled.

#include "calc/distribution_tables.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/drawing/graph_colours.h"
#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/picture_probe.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class ScaledScreen : public testing::Test {
protected:
    ScaledScreen() : tables(MakeProbs(10)) {}

    // The picture Form4 shows after "See graph" at start-up.
    QImage CumulativeShown()
    {
        shownCumulative = DrawCumulativeGraph(
            {.DF = "10", .TInput = "1.81", .PcResult = "95", .PcInput = "95", .TResult = "1.81"}, true, tables);
        form4.Image1->setPicture(shownCumulative);
        return Saved(form4.Image1->picture(), "cumulative-ratio-2.png");
    }

    // The picture Form5 shows after "See interval graph" at start-up.
    QImage DensityShown()
    {
        form5.Image1->setPicture(DrawDensityGraph({.DF = "10", .Lower = "-1.81", .Upper = "1.81", .Probability = "90"},
                                                  -1.81, 1.81, tables));
        return Saved(form5.Image1->picture(), "density-ratio-2.png");
    }

    // For a person to look at.
    static QImage Saved(const QImage& picture, const char* name)
    {
        QDir().mkpath(GRAPH_PICTURES_DIR);
        picture.save(QDir(GRAPH_PICTURES_DIR).filePath(name));
        return picture;
    }

    DistributionTables tables;
    CanvasPicture shownCumulative;
    TForm4 form4;
    TForm5 form5;
};

// Aligned 2x2 blocks holding more than one colour, among those not all of `background`.
std::pair<int, int> MixedBlocks(const QImage& picture, QRect deviceArea, QColor background)
{
    int mixed = 0;
    int drawn = 0;
    for (int y = deviceArea.top() & ~1; y < deviceArea.bottom(); y += 2)
        for (int x = deviceArea.left() & ~1; x < deviceArea.right(); x += 2) {
            const QRgb a = picture.pixel(x, y);
            const bool uniform =
                picture.pixel(x + 1, y) == a && picture.pixel(x, y + 1) == a && picture.pixel(x + 1, y + 1) == a;
            if (uniform && a == background.rgb())
                continue;
            ++drawn;
            mixed += !uniform;
        }
    return {mixed, drawn};
}

TEST_F(ScaledScreen, PictureIsDrawnAtTheDevicePixelRatio)
{
    const QImage picture = CumulativeShown();
    EXPECT_EQ(picture.size(), QSize(962, 642));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.dotsPerMeterX(), 7559) << "192 dpi";
    EXPECT_EQ(form4.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), picture)
        << "shown 1:1 on the device's pixels";
}

// Drawn again from the picture's own description, not from any fields.
TEST_F(ScaledScreen, MovingToAScreenOfAnotherRatioDrawsTheSamePictureAgain)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QScreen* second = QGuiApplication::screens().at(1);
    ASSERT_EQ(second->devicePixelRatio(), 1.5);
    CumulativeShown();
    form4.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form4));

    form4.windowHandle()->setScreen(second);
    form4.move(second->geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form4.Image1->devicePixelRatioF() == 1.5; }));
    // Qt 6.8 keeps the window's size in device pixels as it moves, which at
    // the lower ratio grows its layout; at the designed size only the ratio
    // changes.
    form4.resize(510, 349);
    form4.Image1->repaint();

    const QImage picture = Saved(form4.Image1->picture(), "cumulative-ratio-1_5.png");
    EXPECT_EQ(picture.size(), QSize(722, 482));
    EXPECT_EQ(picture.devicePixelRatio(), 1.5);
    EXPECT_EQ(picture, RenderImage(shownCumulative, 1.5));
}

TEST_F(ScaledScreen, MarkerStandsOnTheDeviceColumnsOfItsPixel)
{
    const QImage picture = CumulativeShown();
    // 1x: column 331, rows 260 up to 81, dotted from the bottom: 3 on, 3 off.
    for (int row = 258; row <= 260; ++row) {
        for (const int y : {2 * row, 2 * row + 1}) {
            EXPECT_EQ(ColourAt(picture, 662, y), kRed) << "device row " << y;
            EXPECT_EQ(ColourAt(picture, 663, y), kRed) << "device row " << y;
            EXPECT_NE(ColourAt(picture, 661, y), kRed) << "device row " << y;
            EXPECT_NE(ColourAt(picture, 664, y), kRed) << "device row " << y;
        }
    }
    EXPECT_EQ(ColourAt(picture, 662, 2 * 256), kBlue) << "a gap: rows 255..257";
    // 180 pixels: the last dash is rows 86..84, then 83..81 off.
    EXPECT_EQ(BoundsOf(picture, kRed, QRect(600, 0, 120, 642)).top(), 2 * 84) << "dashes end where the 1x ones do";
}

TEST_F(ScaledScreen, AxesAndTheTealBandLieAtTwiceThe1xPositions)
{
    const QImage picture = DensityShown();
    // The y axis in column 70, the x axis in row 260 (1x).
    for (const int y : {2 * 100, 2 * 200 + 1}) {
        EXPECT_EQ(ColourAt(picture, 140, y), kWhite);
        EXPECT_EQ(ColourAt(picture, 141, y), kWhite);
        EXPECT_EQ(ColourAt(picture, 139, y), kBlue);
        EXPECT_EQ(ColourAt(picture, 142, y), kBlue);
    }
    for (const int x : {2 * 100, 2 * 400 + 1}) {
        EXPECT_EQ(ColourAt(picture, x, 520), kWhite);
        EXPECT_EQ(ColourAt(picture, x, 521), kWhite);
        EXPECT_EQ(ColourAt(picture, x, 519), kBlue);
    }
    // 1x: teal in columns 169..330, down to row 259.
    const QRect teal = BoundsOf(picture, kTeal);
    EXPECT_EQ(teal.left(), 2 * 169);
    EXPECT_EQ(teal.right(), 2 * 330 + 1);
    EXPECT_EQ(teal.bottom(), 2 * 259 + 1);
    EXPECT_EQ(CountOf(picture, kTeal, QRect(0, 2 * 259 + 1, 962, 1)), 2 * (330 - 169 + 1)) << "no seams";
}

TEST_F(ScaledScreen, TextsAndCurvesAreNotThe1xPictureDoubled)
{
    const QImage cumulative = CumulativeShown();
    // "Degrees of freedom = 10" at (30, 25), and a stretch of the rising curve.
    for (const auto& [area, what] : {std::pair{QRect(60, 50, 240, 26), "header text"},
                                     std::pair{QRect(2 * 200, 2 * 120, 2 * 100, 2 * 100), "curve"}}) {
        const auto [mixed, drawn] = MixedBlocks(cumulative, area, kBlue);
        EXPECT_GT(drawn, 20) << what;
        EXPECT_GT(mixed * 2, drawn) << what << ": most 2x2 blocks are not uniform";
    }
}

// The layout grows in logical pixels as at ratio 1; the picture is drawn at
// the scale times the ratio.
TEST_F(ScaledScreen, GrownWindowDrawsAtItsScaleTimesTheRatio)
{
    CumulativeShown();
    form4.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form4));
    for (const auto& [client, image, pixels, drawn] :
         {std::tuple{QSize(765, 524), QRect(24, 24, 722, 482), QSize(1443, 963), 3.0},
          std::tuple{QSize(1020, 698), QRect(32, 32, 962, 642), QSize(1924, 1284), 4.0}}) {
        form4.resize(client);
        EXPECT_EQ(form4.Image1->geometry(), image);
        const QImage picture = form4.Image1->picture();
        EXPECT_EQ(picture.size(), pixels);
        EXPECT_EQ(picture.devicePixelRatio(), 2.0);
        EXPECT_EQ(picture, RenderImage(shownCumulative, drawn)) << "the pixels at ratio " << drawn;
    }
}

}  // namespace
