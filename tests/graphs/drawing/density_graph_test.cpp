/*
 * Draws the whole density graph from field texts and checks its labels, the teal area between the
 * limits, the curve and the dotted line to the peak. Draw turns the limit texts into numbers,
 * passes both forms with the distribution tables to DrawDensityGraph, and renders the result at
 * the wanted ratio. The tests read the picture by exact colour: teal for the area, white for
 * curve, axes and texts, blue for the ground. The curve follows the tables, not the DF text, so
 * tests for another DF replace the tables before they draw.
 */
#include "calc/conversion_errors.h"
#include "calc/distribution_tables.h"
#include "calc/number_parsing.h"
#include "calculator_settings.h"
#include "graphs/drawing/density_graph.h"
#include "graphs/drawing/graph_colours.h"
#include "tests/graphs/drawing/picture_probe.h"
#include "testsupport/student_t_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

// The fields as start-up leaves them: DF 10, L -1.81, U 1.81, probability 90.
DensityGraphFields StartUpFields()
{
    return {.DF = QStringLiteral("10"),
            .Lower = QStringLiteral("-1.81"),
            .Upper = QStringLiteral("1.81"),
            .Probability = QStringLiteral("90")};
}

DensityGraphFields WithLimits(const char* lower, const char* upper)
{
    // DF and probability stay at their start-up texts. The probability is then not the one for
    // these limits, which does not matter to tests that look only at the area or the curve.
    DensityGraphFields fields = StartUpFields();
    fields.Lower = QString::fromUtf8(lower);
    fields.Upper = QString::fromUtf8(upper);
    return fields;
}

class DensityGraphTest : public testing::Test {
protected:
    DensityGraphTest() : tables(MakeProbs(10)) {}

    // With the limits read from their texts, as the window reads them.
    QImage Draw(const DensityGraphFields& fields, int ratio = 1)
    {
        // The limits go in twice: as typed in the fields, for the header lines, and as numbers. A
        // limit text that is not a number would already fail here, before any drawing.
        return RenderImage(DrawDensityGraph(fields, StringToFloat(fields.Lower.toStdString()),
                                            StringToFloat(fields.Upper.toStdString()), tables),
                           ratio);
    }

    DistributionTables tables;
};

bool ShowsWhiteText(const QImage& picture, int x, int y, const QString& text)
{
    return ShowsTextAt(picture, x, y, text, 8, kWhite, kBlue);
}

// The row of a density: 190 pixels for 0.70.
int RowOfDensity(double density)
{
    // For example 0.3891 x 100 x 190 / 70 = 105.6, rounded to 106, so the row is 154. Density 0 is
    // row 260 and 0.70 is row 70.
    return 260 - static_cast<int>(std::nearbyint(density * 100 * 190 / 70));
}

TEST_F(DensityGraphTest, CardAndTextsShowTheFieldsAsTyped)
{
    const QImage picture = Draw(StartUpFields());
    EXPECT_TRUE(ShowsTextAt(picture, 30, 3,
                            QStringLiteral("Calculated interval probability P(L<X<U) for given L and U values"), 10,
                            kBlack, kSilver));
    const QString footer =
        QStringLiteral("Corvane program at ") + QString::fromUtf8(kCalculatorWebHost) + "/t-test.htm";
    EXPECT_TRUE(ShowsTextAt(picture, 20, 304, footer, 8, kBlack, kSilver));
    EXPECT_TRUE(ShowsWhiteText(picture, 30, 25, QStringLiteral("Degrees of freedom = 10")));
    EXPECT_TRUE(ShowsWhiteText(picture, 387, 285, QStringLiteral("t-test value")));
    EXPECT_TRUE(ShowsWhiteText(picture, 70, 50, QStringLiteral("probability density")));
    EXPECT_TRUE(ShowsWhiteText(picture, 270, 35, QStringLiteral("Lower limit of X:  L = -1.81")));
    EXPECT_TRUE(ShowsWhiteText(picture, 270, 50, QStringLiteral("Upper  limit of X:  U = 1.81")));
    // The probability field holds percent: 90 is shown as 0.900, with three decimals.
    EXPECT_TRUE(ShowsWhiteText(picture, 208, 65, QStringLiteral("Interval probability = green area = 0.900")));
}

TEST_F(DensityGraphTest, AxisLabelsReadDensities)
{
    const QImage picture = Draw(StartUpFields());
    const int halfHeight =
        static_cast<int>(std::nearbyint(TextSample(QStringLiteral("0"), 8, kWhite, kBlue).height() * 0.5));
    // The steps are 190 / 7 = 27.14 rows, each rounded by itself from row 260. That is why one
    // gap, from 151 to 179, is 28 rows and the others are 27.
    const int rows[] = {70, 97, 124, 151, 179, 206, 233, 260};
    const char* labels[] = {"0.70", "0.60", "0.50", "0.40", "0.30", "0.20", "0.10", "0.00"};
    for (int k = 0; k <= 7; ++k) {
        const QString label = QString::fromUtf8(labels[k]);
        const int width = TextSample(label, 8, kWhite, kBlue).width();
        EXPECT_TRUE(ShowsWhiteText(picture, 64 - width, rows[k] - halfHeight, label)) << labels[k];
        EXPECT_EQ(ColourAt(picture, 67, rows[k]), kWhite) << "tick at row " << rows[k];
    }
    for (int k = 0; k <= 8; ++k) {
        // The x labels have two decimals here, but keep the spacing of 45 columns per unit, with x
        // = -4 at column 70.
        const QString label = QString::number(k - 4.0, 'f', 2);
        EXPECT_TRUE(ShowsWhiteText(picture, 62 + 45 * k, 272, label)) << label.toStdString();
        EXPECT_EQ(ColourAt(picture, 70 + 45 * k, 263), kWhite) << "tick at column " << 70 + 45 * k;
    }
}

struct Area {
    const char* lower;
    const char* upper;
    // Without a value, no teal at all is expected.
    std::optional<std::pair<int, int>> columns;  // first and last teal column
    const char* what;
};

class AreaTest : public DensityGraphTest, public testing::WithParamInterface<Area> {};

TEST_P(AreaTest, FillsTheSlicesWhoseLeftEndLiesStrictlyBetweenLAndU)
{
    const Area& area = GetParam();
    const QImage picture = Draw(WithLimits(area.lower, area.upper));
    const QRect teal = BoundsOf(picture, kTeal);
    // An empty rectangle has no useful edges, so the test stops before it compares any.
    if (!area.columns) {
        EXPECT_TRUE(teal.isEmpty()) << area.what;
        return;
    }
    const auto [first, last] = *area.columns;
    EXPECT_EQ(teal.left(), first) << area.what;
    EXPECT_EQ(teal.right(), last) << area.what;
    EXPECT_EQ(teal.bottom(), 259) << area.what << ": down to the x axis, which stays white";
    // Row 259 lies just above the axis. If it has as many teal pixels as there are columns from
    // first to last, each of those columns is filled.
    EXPECT_EQ(CountOf(picture, kTeal, QRect(0, 259, 481, 1)), last - first + 1) << area.what << ": no holes";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, AreaTest,
    testing::Values(Area{"-1.81", "1.81", std::pair{169, 330}, "start-up: the 361 slices from -1.80 to 1.80"},
                    Area{"-1.82", "1.81", std::pair{169, 330},
                         "the slice starting at L (-1.82, column 168) is left out"},
                    Area{"0", "1", std::pair{250, 294}, "0 to 1: slices 0.01 .. 0.99"},
                    Area{"1", "1", std::nullopt, "U equal to L"}, Area{"1", "-1", std::nullopt, "U below L"}));

// A slice is 0.45 pixels wide, so many slices paint no column at all. In these
// rows the slices at each end of the area do: a fill that begins or ends one
// slice early or late moves an edge by a column at 1x, two device pixels at
// ratio 2.
struct AreaEnds {
    const char* name;
    const char* lower;
    const char* upper;
    int firstColumn;  // of the 1x picture
    int lastColumn;
    const char* what;
};

class AreaEndsTest : public DensityGraphTest, public testing::WithParamInterface<std::tuple<AreaEnds, int>> {};

TEST_P(AreaEndsTest, EdgesLieInTheColumnsOfTheEndSlices)
{
    const auto& [ends, ratio] = GetParam();
    const QRect teal = BoundsOf(Draw(WithLimits(ends.lower, ends.upper), ratio), kTeal);
    // At ratio 2 a 1x column c is the device columns 2c and 2c + 1. For columns 169 to 331 the
    // teal must therefore run from 338 to 663.
    EXPECT_EQ(teal.left(), ratio * ends.firstColumn) << ends.what << ", ratio " << ratio;
    EXPECT_EQ(teal.right(), ratio * (ends.lastColumn + 1) - 1) << ends.what << ", ratio " << ratio;
}

// The two rows catch opposite mistakes. In the first, the slices at -1.79 (169.45 to 169.9) and
// 1.81 (331.45 to 331.9) paint columns 169 and 331, so leaving one out moves an edge inwards. In
// the second, the slices at -1.55 (180.25 to 180.7) and 1.56 (320.2 to 320.65) would paint columns
// 180 and 320, so adding one moves an edge outwards.
INSTANTIATE_TEST_SUITE_P(
    Limits, AreaEndsTest,
    testing::Combine(testing::Values(AreaEnds{"EndSlicesPaint", "-1.80", "1.82", 169, 331,
                                              "the first and the last filled slice (-1.79, 1.81) each paint a "
                                              "column of their own"},
                                     AreaEnds{"SlicesAtTheLimitsWouldPaint", "-1.55", "1.56", 181, 319,
                                              "the slices starting at L and at U, which would paint columns 180 "
                                              "and 320, are left out"}),
                     testing::Values(1, 2)),
    [](const testing::TestParamInfo<std::tuple<AreaEnds, int>>& row) {
        // Test names must be unique, so the ratio is added to the name of the row, as in
        // "EndSlicesPaintAtRatio2".
        return std::string(std::get<0>(row.param).name) + "AtRatio" + std::to_string(std::get<1>(row.param));
    });

// The curve shows the density at the x where it is drawn.
TEST_F(DensityGraphTest, CurveShowsTheDensityAtItsX)
{
    for (const int DF : {1, 10, 300}) {
        tables = MakeProbs(DF);
        // Equal limits leave the area empty, so the curve is drawn on plain blue.
        const QImage picture = Draw(WithLimits("0", "0"));
        for (const double x : {-3.5, -2.0, -1.0, -0.5, 0.5, 1.0, 2.0, 3.0}) {
            const int column = 70 + static_cast<int>(std::nearbyint((x + 4) * 45));
            const int row = RowOfDensity(StudentTDensity(x, DF));
            // The search covers one column and three rows, so the curve may be one row off the row
            // calculated from the exact density.
            EXPECT_GT(CountOf(picture, kWhite, QRect(column, row - 1, 1, 3)), 0)
                << "DF " << DF << ", x " << x << ": curve near row " << row;
        }
    }
}

TEST_F(DensityGraphTest, CurveSpansTheWholeAxis)
{
    // With DF 1 the density at x = 4 is still 0.0187, which is 5 rows above the axis. With more
    // degrees of freedom the curve would be too close to the white axis to tell them apart.
    tables = MakeProbs(1);
    const QImage picture = Draw(WithLimits("0", "0"));
    const int tailRow = RowOfDensity(StudentTDensity(4.0, 1));
    // Column 70 belongs to the y axis, which is white itself, so the curve is looked for from
    // column 71.
    EXPECT_GT(CountOf(picture, kWhite, QRect(71, tailRow - 1, 1, 3)), 0) << "from the y axis on";
    EXPECT_GT(CountOf(picture, kWhite, QRect(429, tailRow - 1, 1, 3)), 0) << "last slice up to column 430";
    // The area ends at row 259, so the axis in row 260 is not counted.
    EXPECT_EQ(CountOf(picture, kWhite, QRect(430, 200, 1, 60)), 0) << "which it leaves out";
}

struct Peak {
    int DF;
    int row;
    const char* label;
};

class PeakTest : public DensityGraphTest, public testing::WithParamInterface<Peak> {};

TEST_P(PeakTest, DottedLineReachesThePeakWithItsDensity)
{
    const Peak& peak = GetParam();
    // Only the tables change. The DF text in the header stays 10, which this test does not look
    // at.
    tables = MakeProbs(peak.DF);
    const QImage picture = Draw(StartUpFields());
    // The line starts at the y axis and ends before column 250, where x is 0. Its gaps are painted
    // in blue, so neither teal nor any other colour may show through.
    for (int column = 70; column < 250; ++column) {
        EXPECT_EQ(ColourAt(picture, column, peak.row), (column - 70) % 6 < 3 ? kWhite : kBlue)
            << "DF " << peak.DF << ", column " << column << ": gaps blue, also over the area";
    }
    // The label is the density at the peak with two decimals, and its top is 15 rows above the
    // line.
    EXPECT_TRUE(ShowsWhiteText(picture, 130, peak.row - 15, QString::fromUtf8(peak.label))) << "DF " << peak.DF;
}

// Rows from the densities at the last step before 0 (x = -0.012): 0.3183, 0.3891, 0.3986.
INSTANTIATE_TEST_SUITE_P(DF, PeakTest,
                         testing::Values(Peak{1, 174, "0.32"}, Peak{10, 154, "0.39"}, Peak{300, 152, "0.40"}));

TEST_F(DensityGraphTest, ShowsTheDFAsTyped)
{
    DensityGraphFields fields = StartUpFields();
    // The tables stay those for DF 10, so 1000 can only come from the text.
    fields.DF = QStringLiteral("1000");
    EXPECT_TRUE(ShowsWhiteText(Draw(fields), 30, 25, QStringLiteral("Degrees of freedom = 1000")));
}

TEST_F(DensityGraphTest, AProbabilityThatIsNotANumberThrows)
{
    DensityGraphFields fields = StartUpFields();
    fields.Probability = QStringLiteral("abc");
    EXPECT_THROW(Draw(fields), EConvertError);
    // 1e400 is written as a proper number but is larger than a double can hold, so it gives a
    // different exception from text that is no number.
    fields.Probability = QStringLiteral("1e400");
    EXPECT_THROW(Draw(fields), FloatingPointOverflow);
}

}  // namespace
