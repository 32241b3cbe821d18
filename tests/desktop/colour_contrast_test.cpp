// Contrast as WCAG 2 measures it, and the background of result fields on the
// palettes of several desktops.

#include <QColor>
#include <gtest/gtest.h>

#include "desktop/colour_contrast.h"

namespace {

QColor Hex(const char* name)
{
    return QColor(QLatin1String(name));
}

TEST(ColourContrast, MatchesTheGuidelinesFigures)
{
    const struct {
        const char* a;
        const char* b;
        double ratio;
    } rows[] = {
        {"#000000", "#ffffff", 21.0},   // the most there is
        {"#ffffff", "#000000", 21.0},   // either way round
        {"#777777", "#777777", 1.0},    // the least
        {"#767676", "#ffffff", 4.54},   // the darkest grey that passes on white
        {"#777777", "#ffffff", 4.48},   // one step lighter fails
        {"#000000", "#d2f4c4", 17.48},  // a caption on the T-to-Pc panel
        {"#000000", "#fde1c6", 16.76},  // ... on the interval panel
        {"#f0f0f0", "#d2f4c4", 1.05},   // Adwaita:dark's text on a panel
        {"#cacaca", "#ffffff", 1.64},   // a result field beside an input field
        {"#2a2a2a", "#242424", 1.08},   // ... on Adwaita:dark
        {"#0000ff", "#ffffff", 8.59},   // blue weighs least
        {"#00ff00", "#000000", 15.30},  // green weighs most
    };
    for (const auto& [a, b, ratio] : rows)
        EXPECT_NEAR(ContrastRatio(Hex(a), Hex(b)), ratio, 0.005) << a << " on " << b;
}

TEST(ColourContrast, LuminanceRunsFromBlackToWhite)
{
    EXPECT_EQ(RelativeLuminance(Hex("#000000")), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Hex("#ffffff")), 1.0);
    EXPECT_NEAR(RelativeLuminance(Hex("#808080")), 0.2159, 0.0001);
}

// The desktop's 3-D light colour where it suits, else the colour nearest to
// the input fields' that stands apart from it with readable text.
TEST(ResultFieldBackground, KeepsTheDesktopsColourOrDerivesTheNearestThatSuits)
{
    const struct {
        const char* desktop;
        const char* midlight;
        const char* field;
        const char* text;
        const char* expected;  // nullptr: derived, checked by its properties
    } rows[] = {
        {"Fusion", "#cacaca", "#ffffff", "#000000", "#cacaca"},
        {"qt6ct darker", "#5e5c5b", "#3d3d3d", "#ffffff", "#5e5c5b"},
        {"Adwaita:dark", "#2a2a2a", "#242424", "#f0f0f0", nullptr},
        {"high contrast dark", "#000000", "#000000", "#ffffff", nullptr},
        {"high contrast light", "#ffffff", "#ffffff", "#000000", nullptr},
        // Apart from the fields but with text too faint on it.
        {"light text on light midlight", "#d0d0d0", "#242424", "#f0f0f0", nullptr},
        // Text barely readable on the fields: only darker than them will do.
        {"dim text", "#5a5a5a", "#5a5a5a", "#e0e0e0", nullptr},
    };
    for (const auto& [desktop, midlight, field, text, expected] : rows) {
        SCOPED_TRACE(desktop);
        const QColor background = ResultFieldBackground(Hex(midlight), Hex(field), Hex(text));
        if (expected) {
            EXPECT_EQ(background.name(), expected);
            continue;
        }
        EXPECT_GE(ContrastRatio(background, Hex(field)), kDistinctFieldContrast) << background.name().toStdString();
        EXPECT_GE(ContrastRatio(background, Hex(text)), kReadableTextContrast) << background.name().toStdString();
        // Nearest: a colour halfway to it would not stand apart.
        const QColor halfway((background.red() + Hex(field).red()) / 2, (background.green() + Hex(field).green()) / 2,
                             (background.blue() + Hex(field).blue()) / 2);
        EXPECT_LT(ContrastRatio(halfway, Hex(field)), kDistinctFieldContrast) << background.name().toStdString();
    }
}

TEST(ResultFieldBackground, KeepsTheDesktopsColourWhereNothingSuits)
{
    // Grey text on black fields: lighter than them it is too faint to read,
    // and nothing is darker than black.
    EXPECT_EQ(ResultFieldBackground(Hex("#101010"), Hex("#000000"), Hex("#767676")).name(), "#101010");
}

}  // namespace
