/*
 * Draws the whole cumulative probability graph from field texts and checks texts, axes, curve and
 * the red marker at fixed pixels. Each test starts from the start-up fields, changes what it needs
 * and calls Draw, which passes the fields, the panel choice and the shared distribution tables to
 * DrawCumulativeGraph and renders the result at ratio 1. The DF text and the tables are separate
 * inputs, so a test for another DF must set both. On the plot, x = 0 is column 250 with 45 columns
 * per unit, and probability runs from row 260 (0) to row 70 (1).
 */
#include "calc/conversion_errors.h"
#include "calc/distribution_tables.h"
#include "calculator_settings.h"
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/cumulative_graph.h"
#include "graphs/drawing/graph_colours.h"
#include "tests/graphs/drawing/picture_probe.h"
#include "testsupport/scoped_decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fields as start-up leaves them: DF 10, T 1.81 and Pc 95 in both panels.
CumulativeGraphFields StartUpFields()
{
    return {.DF = QStringLiteral("10"),
            .TInput = QStringLiteral("1.81"),
            .PcResult = QStringLiteral("95"),
            .PcInput = QStringLiteral("95"),
            .TResult = QStringLiteral("1.81")};
}

class CumulativeGraphTest : public testing::Test {
protected:
    // The tables fit the DF of 10 in StartUpFields. Each test gets its own, so replacing them in
    // one test does not affect another.
    CumulativeGraphTest() : tables(MakeProbs(10)) {}

    // fromT chooses the panel that is drawn: true takes TInput and PcResult, false takes PcInput
    // and TResult.
    QImage Draw(const CumulativeGraphFields& fields, bool fromT = true)
    {
        return RenderImage(DrawCumulativeGraph(fields, fromT, tables), 1);
    }

    DistributionTables tables;
};

bool ShowsWhiteText(const QImage& picture, int x, int y, const QString& text)
{
    return ShowsTextAt(picture, x, y, text, 8, kWhite, kBlue);
}

TEST_F(CumulativeGraphTest, CardShowsTitleAndFooter)
{
    const QImage picture = Draw(StartUpFields());
    EXPECT_TRUE(ShowsTextAt(picture, 30, 3, QStringLiteral("t - Test values and  cumulative probability"), 10, kBlack,
                            kSilver));
    const QString footer =
        QStringLiteral("t-Test calculator at ") + QString::fromUtf8(kCalculatorWebHost) + "/t-test.htm";
    EXPECT_TRUE(ShowsTextAt(picture, 20, 304, footer, 8, kBlack, kSilver));
    EXPECT_EQ(ColourAt(picture, 0, 0), kSilver);
    EXPECT_EQ(ColourAt(picture, 480, 320), kSilver);
    // BoundsOf gives an empty QRect() when the colour does not occur. The area covers rows 0 to
    // 18, just above the plot.
    EXPECT_EQ(BoundsOf(picture, kBlue, QRect(0, 0, 481, 19)), QRect()) << "the plot area starts at row 19";
    EXPECT_EQ(ColourAt(picture, 20, 19), kBlue);
    EXPECT_EQ(ColourAt(picture, 459, 299), kBlue);
    EXPECT_EQ(ColourAt(picture, 460, 299), kSilver) << "right edge left out";
    EXPECT_EQ(ColourAt(picture, 459, 300), kSilver) << "bottom edge left out";
}

TEST_F(CumulativeGraphTest, HeaderShowsTheFieldsAsTyped)
{
    const QImage picture = Draw(StartUpFields());
    EXPECT_TRUE(ShowsWhiteText(picture, 30, 25, QStringLiteral("Degrees of freedom = 10")));
    EXPECT_TRUE(ShowsWhiteText(picture, 388, 284, QStringLiteral("t-test value")));
    EXPECT_TRUE(ShowsWhiteText(picture, 67, 52, QStringLiteral("Cumulative probability")));
    EXPECT_TRUE(ShowsWhiteText(picture, 263, 25, QStringLiteral("t-value = 1.81")));
    EXPECT_TRUE(ShowsWhiteText(picture, 200, 40, QStringLiteral("cumulative probability =  0.95")))
        << "0.95 in a field 5 wide: a blank before it";
}

TEST_F(CumulativeGraphTest, AxisLabelsStandAtTheirTicks)
{
    const QImage picture = Draw(StartUpFields());
    // nearbyint rounds halves to the even number, so a height of 13 gives 6 and a height of 15
    // gives 8. Plain rounding up could put the labels one row off.
    const int halfHeight =
        static_cast<int>(std::nearbyint(TextSample(QStringLiteral("0"), 8, kWhite, kBlue).height() * 0.5));
    for (int i = 0; i <= 10; ++i) {
        const QString label = QString::number(1.0 - i / 10.0, 'f', 1);
        // The labels go down from 1.0 at row 70 to 0.0 at row 260 in steps of 19 rows; 0.5 stands
        // at row 165.
        const int y = 70 + (i * 19);
        const int width = TextSample(label, 8, kWhite, kBlue).width();
        // The labels end at the same column whatever their width, so the left edge is worked out
        // from the measured text.
        EXPECT_TRUE(ShowsWhiteText(picture, 64 - width, y - halfHeight, label)) << label.toStdString();
        EXPECT_EQ(ColourAt(picture, 67, y), kWhite) << "tick at row " << y;
        EXPECT_EQ(ColourAt(picture, 66, y), kBlue) << "tick ends before column 66";
    }
    for (int i = 0; i <= 8; ++i) {
        const QString label = QString::number(i - 4.0, 'f', 1);
        // A label starts 8 columns left of its tick and is not centred on its own width: "0.0"
        // starts at column 242, with its tick at 250.
        EXPECT_TRUE(ShowsWhiteText(picture, 62 + 45 * i, 272, label)) << label.toStdString();
        EXPECT_EQ(ColourAt(picture, 70 + 45 * i, 263), kWhite) << "tick at column " << 70 + 45 * i;
        EXPECT_EQ(ColourAt(picture, 70 + 45 * i, 264), kBlue);
    }
}

TEST_F(CumulativeGraphTest, CurveRunsAcrossTheWholeAxis)
{
    const QImage picture = Draw(StartUpFields());
    // 0.5016 x 190 = 95.3, rounded to 95 rows above row 260, which is row 165.
    EXPECT_EQ(ColourAt(picture, 250, 165), kWhite) << "P(X < 0.004) = 0.5016 at x = 0";
    // 0.9987 x 190 = 189.75, rounded to 190, so the curve has reached row 70 here.
    EXPECT_EQ(ColourAt(picture, 429, 70), kWhite) << "last segment, up at 0.9987";
    EXPECT_EQ(ColourAt(picture, 430, 70), kBlue) << "the last point itself is left out";
    EXPECT_EQ(ColourAt(picture, 70, 260), kWhite);
}

// One marker as it should appear. Its column is 70 + (t + 4) x 45 and its top is 260 - 190 x Pc /
// 100, with both products rounded and halves going to the even number.
struct Marker {
    bool fromT;
    const char* t;
    const char* pc;
    int column;
    int top;  // the marker runs from row 260 up to this row, which it leaves out
    bool dotted;
    int width;
    const char* what;
};

class MarkerTest : public CumulativeGraphTest, public testing::WithParamInterface<Marker> {};

TEST_P(MarkerTest, StandsAtTheTValueUpToPc)
{
    const Marker& m = GetParam();
    // Only the two fields of the chosen panel are replaced. The other panel keeps its start-up
    // texts, which must not show in the picture.
    CumulativeGraphFields fields = StartUpFields();
    (m.fromT ? fields.TInput : fields.TResult) = QString::fromUtf8(m.t);
    (m.fromT ? fields.PcResult : fields.PcInput) = QString::fromUtf8(m.pc);
    const QImage picture = Draw(fields, m.fromT);

    for (int row = 260; row > m.top; --row) {
        // A dotted marker starts with three red rows at row 260 and then has three blue ones,
        // counted upwards from the axis.
        const bool on = !m.dotted || (260 - row) % 6 < 3;
        for (int w = 0; w < m.width; ++w) {
            EXPECT_EQ(ColourAt(picture, m.column + w, row), on ? kRed : kBlue) << m.what << ", row " << row;
        }
    }
    const QRect line(QPoint(m.column, m.top + 1), QPoint(m.column + m.width - 1, 260));
    // The loop above has checked each pixel inside the rectangle. Equal counts for the picture and
    // the rectangle show that no red lies outside it.
    EXPECT_EQ(CountOf(picture, kRed), CountOf(picture, kRed, line)) << m.what << ": nothing red elsewhere";
}

// 180.5 goes down to 180 while 9.5 goes up to 10, because both are halves that round to the even
// number. The last row lies beyond the axis end at column 430 and is still drawn.
INSTANTIATE_TEST_SUITE_P(
    Panels, MarkerTest,
    testing::Values(Marker{true, "1.81", "95", 331, 80, true, 1, "start-up: 261.45 -> 261, 180.5 -> 180"},
                    Marker{true, "1.81", "95.0", 331, 80, true, 1, "after Calculate"},
                    Marker{false, "-1.82", "5.00", 168, 250, false, 2, "Pc-to-T panel: 98.1 -> 98, 9.5 -> 10"},
                    Marker{true, "4.5", "95", 452, 80, true, 1, "outside the axis: 382.5 -> 382"}));

// Both limits belong to the upper side: the marker is solid only below 20 and two pixels wide only
// below 10. The tops do not move, since 19.99 and 20 both round to 38 rows, and 9.99 and 10 both
// to 19.
INSTANTIATE_TEST_SUITE_P(StyleByPc, MarkerTest,
                         testing::Values(Marker{true, "0", "20", 250, 222, true, 1, "20: dotted"},
                                         Marker{true, "0", "19.99", 250, 222, false, 1, "19.99: solid"},
                                         Marker{true, "0", "10", 250, 241, false, 1, "10: solid, 1 pixel"},
                                         Marker{true, "0", "9.99", 250, 241, false, 2, "9.99: solid, 2 pixels"}));

TEST_F(CumulativeGraphTest, MarkerFarOutsideThePictureIsNotSeen)
{
    // 5.2 gives column 484 and -5.6 gives column -2, just past either side. The two huge values
    // give columns that do not fit in an int, and no marker may appear in the picture for them
    // either.
    for (const char* t : {"5.2", "-5.6", "1e12", "-1e300"}) {
        CumulativeGraphFields fields = StartUpFields();
        fields.TInput = QString::fromUtf8(t);
        EXPECT_EQ(CountOf(Draw(fields), kRed), 0) << t;
    }
}

TEST_F(CumulativeGraphTest, ShowsTheDFAsTypedAndDrawsItLowered)
{
    CumulativeGraphFields fields = StartUpFields();
    fields.DF = QStringLiteral("500");
    // Draw does not derive the tables from the DF text, so the lowering is done by hand here.
    tables = MakeProbs(300);  // the window lowers 500 to 300
    QImage at500 = Draw(fields);
    EXPECT_TRUE(ShowsWhiteText(at500, 30, 25, QStringLiteral("Degrees of freedom = 500")));

    fields.DF = QStringLiteral("300");
    tables = MakeProbs(300);
    QImage at300 = Draw(fields);
    const QRect header(30, 25, 200, 13);
    for (QImage* picture : {&at500, &at300}) {
        Canvas blank(*picture);
        blank.setBrushColor(kBlue);
        // Blanks the line that shows the DF, the only part that may differ. QRect's right and
        // bottom are the last pixels inside, while fillRect leaves its end edges out, hence the +
        // 1.
        blank.fillRect(header.left(), header.top(), header.right() + 1, header.bottom() + 1);
    }
    EXPECT_EQ(at500, at300);
}

TEST_F(CumulativeGraphTest, HeaderProbabilityReadsTheCurrentSeparatorOnly)
{
    CumulativeGraphFields fields = StartUpFields();
    fields.PcResult = QStringLiteral("95,0");
    {
        // The block ends this separator before the comma is set below.
        const ScopedDecimalSeparator point('.');
        EXPECT_THROW(Draw(fields), EConvertError) << "StrToFloat, not StringToFloat";
    }
    const ScopedDecimalSeparator comma(',');
    // The comma is used for reading "95,0" and for writing "0,95". TInput still holds "1.81" with
    // a point, and the graph is drawn all the same.
    EXPECT_TRUE(ShowsWhiteText(Draw(fields), 200, 40, QStringLiteral("cumulative probability =  0,95")));
}

TEST_F(CumulativeGraphTest, TextThatIsNotANumberThrowsTheConversionError)
{
    CumulativeGraphFields fields = StartUpFields();
    fields.TResult = QStringLiteral("abc");
    EXPECT_NO_THROW(Draw(fields, true)) << "the other panel's text is not read";
    // The message is part of what is tested, and EXPECT_THROW would check only the type.
    try {
        Draw(fields, false);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'abc' is not a valid floating point value");
    }
}

}  // namespace
