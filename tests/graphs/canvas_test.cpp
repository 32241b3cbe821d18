/*
 * Pins down which pixels Canvas paints, by drawing on a small silver picture and then counting or
 * probing exact colours. Tests that read pixels end the canvas's block first, so the picture is
 * read only after the canvas is gone. Rectangles and lines leave out their far edge or end point,
 * which the expected bounds and counts rely on. The font test paints nothing and compares Canvas's
 * measurements with Qt's own.
 */
#include "graphs/canvas.h"
#include "graphs/graph_colours.h"
#include "tests/graphs/picture_probe.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A small picture in a colour that nothing draws, so every painted pixel shows.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() : image(40, 30, QImage::Format_RGB32) { image.fill(kSilver); }

    QImage image;
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges)
{
    {
        Canvas canvas(image);
        canvas.setBrushColor(kBlue);
        canvas.fillRect(2, 3, 6, 8);
    }
    // QRect takes both corners as inside: columns 2 to 5 and rows 3 to 7, so 6 - 2 = 4 wide and 8
    // - 3 = 5 high.
    EXPECT_EQ(BoundsOf(image, kBlue), QRect(QPoint(2, 3), QPoint(5, 7)));
    EXPECT_EQ(CountOf(image, kBlue), 4 * 5);
}

TEST_F(CanvasTest, FillRectWithoutWidthOrHeightPaintsNothing)
{
    {
        Canvas canvas(image);
        canvas.setBrushColor(kBlue);
        // No width, then no height, then a right edge left of the left one: reversed edges are not
        // swapped into a rectangle from 2 to 6.
        canvas.fillRect(5, 3, 5, 8);
        canvas.fillRect(2, 8, 6, 8);
        canvas.fillRect(6, 3, 2, 8);
    }
    EXPECT_EQ(CountOf(image, kBlue), 0);
}

struct Line {
    QPoint from;
    QPoint to;
    std::vector<QPoint> pixels;  // in drawing order
    const char* what;
};

// Each line gets a fixture of its own, and so a fresh silver picture.
class LineToTest : public CanvasTest, public testing::WithParamInterface<Line> {};

TEST_P(LineToTest, PaintsUpToButNotIncludingTheEndPoint)
{
    const Line& line = GetParam();
    {
        Canvas canvas(image);
        canvas.setPenColor(kRed);
        canvas.moveTo(line.from.x(), line.from.y());
        canvas.lineTo(line.to.x(), line.to.y());
    }
    // The count catches stray pixels, which checking the listed ones alone would miss.
    EXPECT_EQ(CountOf(image, kRed), static_cast<int>(line.pixels.size())) << line.what;
    for (const QPoint& p : line.pixels)
        EXPECT_EQ(ColourAt(image, p.x(), p.y()), kRed) << line.what << " at " << p.x() << "," << p.y();
}

// Slanted lines go to the nearest pixel. On the flat one, y grows by 0.5 a column and halves go
// up: 0.5 at x = 1 gives 1, 1.5 at x = 3 gives 2. On the steep one, x is 1/3 at y = 1 and stays 0,
// then 2/3 at y = 2 gives 1. The last line has eight pixels, from x = -5 to 2, of which three lie
// in the picture.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineToTest,
    testing::Values(Line{{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}, "rightwards"},
                    Line{{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}, "leftwards"},
                    Line{{5, 20}, {5, 16}, {{5, 20}, {5, 19}, {5, 18}, {5, 17}}, "upwards, like the marker"},
                    Line{{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}, "diagonal"},
                    Line{{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}, "flat: one pixel per column"},
                    Line{{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}, "steep: one pixel per row"},
                    Line{{7, 7}, {7, 7}, {}, "no length: nothing"},
                    Line{{-5, 2}, {3, 2}, {{0, 2}, {1, 2}, {2, 2}}, "from outside the picture"}));

TEST_F(CanvasTest, LineToContinuesFromTheLastEndPoint)
{
    {
        Canvas canvas(image);
        canvas.setPenColor(kRed);
        canvas.moveTo(2, 2);
        canvas.lineTo(6, 2);
        canvas.lineTo(6, 6);
    }
    EXPECT_EQ(ColourAt(image, 6, 2), kRed) << "the first end point is the second line's first pixel";
    EXPECT_EQ(ColourAt(image, 6, 5), kRed);
    EXPECT_NE(ColourAt(image, 6, 6), kRed);
    // Four pixels a line: the corner at (6, 2) is left out by the first and painted by the second,
    // so it counts once.
    EXPECT_EQ(CountOf(image, kRed), 8);
}

TEST_F(CanvasTest, DottedLineIsThreeOnThreeOffWithGapsInTheBrushColour)
{
    {
        Canvas canvas(image);
        canvas.setPenColor(kWhite);
        canvas.setBrushColor(kBlue);
        canvas.setPenStyle(Canvas::PenStyle::Dotted);
        canvas.moveTo(1, 4);
        canvas.lineTo(21, 4);
        canvas.moveTo(25, 20);
        canvas.lineTo(25, 10);
    }
    for (int n = 0; n < 20; ++n) {
        // A period is six pixels: 0 to 2 in the pen colour, 3 to 5 in the brush colour, and 6
        // starts again.
        EXPECT_EQ(ColourAt(image, 1 + n, 4), n % 6 < 3 ? kWhite : kBlue) << "pixel " << n;
    }
    EXPECT_EQ(ColourAt(image, 21, 4), kSilver) << "end point left out";
    for (int n = 0; n < 10; ++n) {
        // Had the pattern carried on from the first line's 20 pixels, it would resume at 20 % 6 =
        // 2 and pixel 1 would already be a gap.
        EXPECT_EQ(ColourAt(image, 25, 20 - n), n % 6 < 3 ? kWhite : kBlue) << "every line starts on; pixel " << n;
    }
}

TEST_F(CanvasTest, TwoPixelPenWidensToTheRightAndDownwards)
{
    {
        Canvas canvas(image);
        canvas.setPenColor(kRed);
        canvas.setPenWidth(2);
        canvas.moveTo(5, 20);
        canvas.lineTo(5, 10);
        canvas.moveTo(10, 3);
        canvas.lineTo(20, 3);
    }
    // The search areas do not overlap and hold one line each. Drawn upwards from 20 to 10, this
    // one leaves out row 10, and its second column is 6, to the right whatever the direction.
    EXPECT_EQ(BoundsOf(image, kRed, QRect(0, 8, 9, 22)), QRect(QPoint(5, 11), QPoint(6, 20)));
    EXPECT_EQ(BoundsOf(image, kRed, QRect(9, 0, 31, 8)), QRect(QPoint(10, 3), QPoint(19, 4)));
    EXPECT_EQ(CountOf(image, kRed), 2 * 10 + 2 * 10);
}

TEST_F(CanvasTest, TextOutPaintsItsBoxOpaqueFromTheTopLeftCorner)
{
    int width = 0;
    int height = 0;
    {
        Canvas canvas(image);
        canvas.setBrushColor(kBlue);
        canvas.setFontColor(kWhite);
        canvas.textOut(3, 4, QStringLiteral("Ab"));
        // Measured on the canvas that drew the text, so the box has the same font.
        width = canvas.textWidth(QStringLiteral("Ab"));
        height = canvas.textHeight();
    }
    const QRect box(3, 4, width, height);
    EXPECT_EQ(CountOf(image, kSilver, box), 0) << "the whole box is painted";
    // A smoothed glyph edge would be neither blue nor white and leave the sum short.
    EXPECT_EQ(CountOf(image, kBlue, box) + CountOf(image, kWhite, box), width * height) << "no blended pixels";
    EXPECT_GT(CountOf(image, kWhite, box), 0);
    // This holds only while the text's box fits inside the picture.
    EXPECT_EQ(CountOf(image, kSilver), image.width() * image.height() - width * height) << "nothing outside";
}

// Sizes are points at 96 dpi, and "Arial" is drawn with Liberation Sans.
TEST_F(CanvasTest, FontSizesArePointsAt96DpiInLiberationSans)
{
    const QString text = QStringLiteral("Degrees of freedom = 10");
    // A point is 1/72 inch, so 8 * 96 / 72 = 10.67 rounds to 11 pixels and 10 * 96 / 72 = 13.33 to
    // 13.
    for (const auto& [points, pixels] : {std::pair{8, 11}, std::pair{10, 13}}) {
        QFont expected(QStringLiteral("Liberation Sans"));
        expected.setPixelSize(pixels);
        const QFontMetrics metrics(expected, &image);
        Canvas canvas(image);
        canvas.setFontName(QStringLiteral("Arial"));
        canvas.setFontSize(points);
        EXPECT_EQ(canvas.textWidth(text), metrics.horizontalAdvance(text)) << points << " pt";
        EXPECT_EQ(canvas.textHeight(), metrics.height()) << points << " pt";
    }
}

}  // namespace
