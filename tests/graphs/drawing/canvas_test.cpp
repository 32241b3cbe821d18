/*
 * Draws single shapes and texts with Canvas into small one-coloured pictures, then counts or looks
 * up exact pixel colours in them. The first tests use pictures without a device pixel ratio, where
 * each unit is one pixel. The later ones use Canvas::Rendering::Smooth on pictures with a ratio of
 * 2 or more and check that shapes still fill whole 1x pixels. Pen, brush and font settings hold
 * for the calls after them, so the tests set them before they draw. Large texts are also compared
 * with the same text drawn by QPainter directly.
 */
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_colours.h"
#include "tests/graphs/drawing/picture_probe.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A small picture in a colour that nothing draws, so every painted pixel shows.
class CanvasTest : public testing::Test {
protected:
    // RGB32 has no transparency, so a painted pixel can be compared with a plain colour.
    CanvasTest() : image(40, 30, QImage::Format_RGB32) { image.fill(kSilver); }

    QImage image;
};

TEST_F(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges)
{
    {
        // The canvas lives in a block of its own, so it is gone before the picture is read. The
        // other tests that look at pixels after drawing keep this order.
        Canvas canvas(image);
        canvas.setBrushColor(kBlue);
        canvas.fillRect(2, 3, 6, 8);
    }
    // A QRect made from two points includes both: columns 2 to 5 and rows 3 to 7, which is 4 x 5
    // pixels for the call (2, 3, 6, 8).
    EXPECT_EQ(BoundsOf(image, kBlue), QRect(QPoint(2, 3), QPoint(5, 7)));
    EXPECT_EQ(CountOf(image, kBlue), 4 * 5);
}

TEST_F(CanvasTest, FillRectWithoutWidthOrHeightPaintsNothing)
{
    {
        Canvas canvas(image);
        canvas.setBrushColor(kBlue);
        // The three calls have no width, no height, and a right edge left of the left one. The
        // last must paint nothing too, rather than have its edges swapped.
        canvas.fillRect(5, 3, 5, 8);
        canvas.fillRect(2, 8, 6, 8);
        canvas.fillRect(6, 3, 2, 8);
    }
    EXPECT_EQ(CountOf(image, kBlue), 0);
}

struct Line {
    QPoint from;
    QPoint to;
    // The list must name every pixel of the line inside the picture, once each, because its size
    // is compared with the number of red pixels.
    std::vector<QPoint> pixels;  // in drawing order
    const char* what;
};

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
    // The count makes the list exact: if as many pixels are red as are listed, and each listed one
    // is red, no other pixel can be. The order in which they were painted is not checked.
    EXPECT_EQ(CountOf(image, kRed), static_cast<int>(line.pixels.size())) << line.what;
    for (const QPoint& p : line.pixels)
        EXPECT_EQ(ColourAt(image, p.x(), p.y()), kRed) << line.what << " at " << p.x() << "," << p.y();
}

// The flat row shows how halves round: from (0, 0) to (4, 2) the line is at 0.5 in column 1 and at
// 1.5 in column 3, and paints rows 1 and 2. In the steep row, x is 1/3 and then 2/3, which gives
// columns 0 and 1. The row that starts at x = -5 lists just the three pixels from column 0 on.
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
        // No moveTo comes before this line, so it starts at (6, 2), the point that the first line
        // left out. Each line paints four pixels, and no pixel is painted twice or missed at the
        // corner: 8 in all.
        canvas.lineTo(6, 6);
    }
    EXPECT_EQ(ColourAt(image, 6, 2), kRed) << "the first end point is the second line's first pixel";
    EXPECT_EQ(ColourAt(image, 6, 5), kRed);
    EXPECT_NE(ColourAt(image, 6, 6), kRed);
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
        // The first line stops after 20 pixels, two pixels into an "on" run. If the pattern were
        // carried over, this line would start with one white pixel instead of three.
        canvas.moveTo(25, 20);
        canvas.lineTo(25, 10);
    }
    // The pattern repeats every 6 pixels: 0 to 2 take the pen colour, 3 to 5 the brush colour. The
    // gaps are painted, so silver showing through would fail.
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(ColourAt(image, 1 + n, 4), n % 6 < 3 ? kWhite : kBlue) << "pixel " << n;
    }
    EXPECT_EQ(ColourAt(image, 21, 4), kSilver) << "end point left out";
    for (int n = 0; n < 10; ++n) {
        // The line runs upwards, so its pixels are counted from row 20 towards row 11.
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
    // The two search areas split the picture so that each holds one line: columns 0 to 8 from row
    // 8 down, and columns 9 to 39 above row 8. The upright line covers columns 5 and 6, the level
    // one rows 3 and 4. The wider pen does not lengthen a line, so both stay 10 pixels long.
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
        // The box is measured by the same canvas that drew the text, so the test does not depend
        // on the size of the font's glyphs.
        width = canvas.textWidth(QStringLiteral("Ab"));
        height = canvas.textHeight();
    }
    const QRect box(3, 4, width, height);
    EXPECT_EQ(CountOf(image, kSilver, box), 0) << "the whole box is painted";
    // Each pixel of the box must be pure blue or pure white. A smoothed glyph edge would have a
    // colour in between and make the sum too small.
    EXPECT_EQ(CountOf(image, kBlue, box) + CountOf(image, kWhite, box), width * height) << "no blended pixels";
    EXPECT_GT(CountOf(image, kWhite, box), 0);
    EXPECT_EQ(CountOf(image, kSilver), image.width() * image.height() - width * height) << "nothing outside";
}

// Sizes are points at 96 dpi, and "Arial" is drawn with Liberation Sans.
TEST_F(CanvasTest, FontSizesArePointsAt96DpiInLiberationSans)
{
    const QString text = QStringLiteral("Degrees of freedom = 10");
    // A point is 1/72 inch, so 8 pt is 8 x 96 / 72 = 10.67, rounded to 11 pixels, and 10 pt is
    // 13.33, rounded to 13.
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

namespace {

// At ratio 2 each 1x pixel (x, y) is the device square (2x, 2y) .. (2x + 1, 2y + 1).
class SmoothCanvasTest : public testing::Test {
protected:
    // The size is in device pixels: 80 x 60 at ratio 2 is the same 40 x 30 area that CanvasTest
    // uses.
    SmoothCanvasTest() : image(80, 60, QImage::Format_RGB32)
    {
        image.fill(kSilver);
        image.setDevicePixelRatio(2);
    }

    // The device pixels of `colour`, as the 1x pixels they lie on when they fill them exactly.
    QRect OneXBoundsOf(QColor colour, QRect deviceArea = {}) const
    {
        // The bounds are in device pixels, as is deviceArea. They are halved only if position and
        // size are even.
        const QRect device = BoundsOf(image, colour, deviceArea);
        if (device.isEmpty() || device.left() % 2 || device.top() % 2 || device.width() % 2 || device.height() % 2)
            return device;  // not whole 1x pixels: shown as is, and the comparison fails
        // A red line on 1x pixels (2, 5) to (5, 5) fills device columns 4 to 11 and rows 10 and
        // 11. That is (4, 10) with size 8 x 2, which becomes (2, 5) with size 4 x 1.
        return QRect(device.left() / 2, device.top() / 2, device.width() / 2, device.height() / 2);
    }

    QImage image;
};

TEST_F(SmoothCanvasTest, LinesCoverTheAreasOfTheirPixelsEndPointLeftOut)
{
    {
        Canvas canvas(image, Canvas::Rendering::Smooth);
        canvas.setPenColor(kRed);
        canvas.moveTo(2, 5);
        canvas.lineTo(6, 5);
        canvas.setPenColor(kBlue);
        canvas.setPenWidth(2);
        canvas.moveTo(5, 20);
        canvas.lineTo(5, 10);
    }
    EXPECT_EQ(OneXBoundsOf(kRed), QRect(QPoint(2, 5), QPoint(5, 5)));
    // The bounds alone would also fit a shape with holes or soft edges. Four 1x pixels of 2 x 2
    // device pixels each must give 16 pixels of pure red.
    EXPECT_EQ(CountOf(image, kRed), 4 * 4) << "nothing blended";
    EXPECT_EQ(OneXBoundsOf(kBlue), QRect(QPoint(5, 11), QPoint(6, 20))) << "the 2-pixel pen widens to the right";
    EXPECT_EQ(CountOf(image, kBlue), 2 * 10 * 4);
}

TEST_F(SmoothCanvasTest, DotsKeepTheirLogicalLengthsWithGapsInTheBrushColour)
{
    {
        Canvas canvas(image, Canvas::Rendering::Smooth);
        canvas.setPenColor(kWhite);
        canvas.setBrushColor(kBlue);
        canvas.setPenStyle(Canvas::PenStyle::Dotted);
        canvas.moveTo(1, 4);
        canvas.lineTo(21, 4);
    }
    for (int n = 0; n < 20; ++n) {
        // Each 1x pixel is checked in both of its device columns, in row 9, the lower of the two
        // device rows of 1x row 4.
        for (const int x : {2 * (1 + n), 2 * (1 + n) + 1})
            EXPECT_EQ(ColourAt(image, x, 9), n % 6 < 3 ? kWhite : kBlue) << "1x pixel " << n << ", device column " << x;
    }
    EXPECT_EQ(ColourAt(image, 42, 9), kSilver) << "end point left out";
}

TEST_F(SmoothCanvasTest, FillsAndTextBoxesLieOnTheEdgesOfTheir1xPixels)
{
    int width = 0;
    int height = 0;
    {
        Canvas canvas(image, Canvas::Rendering::Smooth);
        canvas.setBrushColor(kTeal);
        canvas.fillRect(2, 3, 6, 8);
        // Each end has a whole-pixel position and an exact one. The fill keeps to the whole
        // columns: it stops before column 14 although the exact x is 14.2.
        canvas.fillBelow({QPoint(10, 4), QPointF(10, 4)}, {QPoint(14, 4), QPointF(14.2, 4)}, 9);
        canvas.setBrushColor(kBlue);
        canvas.setFontColor(kWhite);
        canvas.textOut(20, 2, QStringLiteral("Ab"));
        width = canvas.textWidth(QStringLiteral("Ab"));
        height = canvas.textHeight();
    }
    EXPECT_EQ(OneXBoundsOf(kTeal, QRect(0, 0, 18, 60)), QRect(QPoint(2, 3), QPoint(5, 7)));
    // Device columns 20 to 27 are 1x columns 10 to 13. Row 9 is 1x 4.5, the middle of row 4, and
    // row 17 is the last one before 1x row 9.
    EXPECT_EQ(BoundsOf(image, kTeal, QRect(18, 0, 20, 60)), QRect(QPoint(20, 9), QPoint(27, 17)))
        << "columns 10..13 from the curve's centre line (row 4.5) down to row 9, left out";
    const QRect box(40, 4, 2 * width, 2 * height);
    EXPECT_EQ(CountOf(image, kSilver, box), 0) << "the whole box is painted";
    // Teal is counted rather than calculated, and the text box is taken off as a whole. Blended
    // glyph edges are therefore no problem here, as long as no silver is left inside the box.
    EXPECT_EQ(CountOf(image, kSilver), 80 * 60 - CountOf(image, kTeal) - box.width() * box.height())
        << "nothing outside the box";
    EXPECT_GT(CountOf(image, kWhite, box), 0);
}

// Texts whose glyphs are 64 device pixels or taller, which Qt draws as paths,
// are drawn once into images of their own: they look as Qt draws them, on
// whole or fractional device pixels, and the same when drawn again.
struct LargeText {
    // Ratio and points together set the glyph size: 8 pt is 11 pixels, at ratio 6 that is 66
    // device pixels; 10 pt is 13 pixels, at ratio 5 that is 65. Both lie just above 64.
    double ratio;
    int points;
    QPoint at;
};

class LargeTextTest : public testing::TestWithParam<LargeText> {
protected:
    static constexpr QSize kSize{80, 20};

    static QImage Blank(double ratio)
    {
        // kSize is in 1x pixels. Rounding up keeps a device pixel that is only partly covered at a
        // fractional ratio.
        QImage image(static_cast<int>(std::ceil(kSize.width() * ratio)),
                     static_cast<int>(std::ceil(kSize.height() * ratio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // The ground has the same blue as the text box that ByCanvas paints. drawText paints
        // glyphs without a box, so on another ground the two pictures would differ around the
        // text.
        image.fill(kBlue);
        return image;
    }

    static QImage ByCanvas(const LargeText& text)
    {
        QImage image = Blank(text.ratio);
        Canvas canvas(image, Canvas::Rendering::Smooth);
        canvas.setBrushColor(kBlue);
        canvas.setFontColor(kWhite);
        canvas.setFontSize(text.points);
        canvas.textOut(text.at.x(), text.at.y(), QStringLiteral("Degrees = 0.95"));
        return image;
    }

    // As Qt draws it, in the canvas's font.
    static QImage ByQt(const LargeText& text)
    {
        QImage image = Blank(text.ratio);
        QFont font(QStringLiteral("Liberation Sans"));
        // Marks every font property as set, so that the painter fills none of them in from its
        // default font.
        font.setResolveMask(QFont::AllPropertiesResolved);
        font.setPixelSize(static_cast<int>(std::lround(text.points * 96.0 / 72.0)));
        font.setStyleStrategy(QFont::PreferAntialias);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(kWhite);
        // drawText takes the baseline, while textOut takes the top left corner of the box. Adding
        // the ascent brings both to the same place.
        painter.drawText(QPointF(text.at) + QPointF(0, QFontMetrics(font).ascent()), QStringLiteral("Degrees = 0.95"));
        return image;
    }
};

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    // The loops run over the size of the first picture, so the second must not be smaller.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST_P(LargeTextTest, LooksAsQtDrawsItAndTheSameAgain)
{
    const QImage first = ByCanvas(GetParam());
    EXPECT_LE(LargestDifference(first, ByQt(GetParam())), 2) << "no more than the blending's rounding";
    // Two empty pictures would pass the comparison above, so there must be a good number of pure
    // white pixels.
    EXPECT_GT(CountOf(first, kWhite), 500) << "the text is there";
    EXPECT_EQ(ByCanvas(GetParam()), first) << "drawn again from its image";
}

INSTANTIATE_TEST_SUITE_P(Ratios, LargeTextTest,
                         testing::Values(LargeText{6, 8, {3, 2}}, LargeText{5, 10, {3, 2}},
                                         // Baselines within a device pixel: 3 x 5.5, 2 x 5.5 + 13 x 5.5.
                                         LargeText{5.5, 10, {3, 2}}, LargeText{6.3, 8, {1, 1}}),
                         [](const testing::TestParamInfo<LargeText>& row) {
                             // Test names may hold only letters, digits and underscores, so the
                             // ratio is written times ten: 5.5 with 10 points gives
                             // "Ratio55Points10".
                             return "Ratio" + std::to_string(static_cast<int>(row.param.ratio * 10)) + "Points" +
                                    std::to_string(row.param.points);
                         });

}  // namespace
