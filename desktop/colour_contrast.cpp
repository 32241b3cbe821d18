/*
 * Measures the contrast of two colours and picks a background that is both distinct from the input
 * fields and readable under the text. ResultFieldBackground tries the preferred colour, then lets
 * FirstSuitable walk from the field's colour towards two ends in turn. SuitsResults judges each
 * candidate by ContrastRatio, which compares relative luminances.
 */
#include "desktop/colour_contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double LinearChannel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve, which is straight near black and a power above: 10 gives c = 0.0392
    // and takes the straight part, 11 gives 0.0431 and takes the power.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Between(int from, int to, int step, int steps)
{
    // Rounded to the nearest whole value: from 200 to 100, step 51 of 255 gives 200 - 20 = 180.
    // The last step gives `to` itself.
    return from + static_cast<int>(std::lround(double(to - from) * step / steps));
}

// `step` of `steps` of the way from `from` to `to`, channel by channel.
QColor Mixed(QColor from, QColor to, int step, int steps)
{
    return QColor(Between(from.red(), to.red(), step, steps), Between(from.green(), to.green(), step, steps),
                  Between(from.blue(), to.blue(), step, steps));
}

bool SuitsResults(QColor background, QColor field, QColor text)
{
    return ContrastRatio(background, field) >= kDistinctFieldContrast &&
           ContrastRatio(background, text) >= kReadableTextContrast;
}

// The first colour on the way from `field` to `towards` that suits results;
// each step changes a channel by at most one.
std::optional<QColor> FirstSuitable(QColor field, QColor towards, QColor text)
{
    // Channels lie at most 255 apart, so this many steps skip no value. Step 0 is left out: the
    // field has contrast 1 with itself and cannot pass.
    constexpr int kSteps = 255;
    for (int step = 1; step <= kSteps; ++step) {
        const QColor candidate = Mixed(field, towards, step, kSteps);
        if (SuitsResults(candidate, field, text))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

double RelativeLuminance(QColor colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) + 0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(QColor a, QColor b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ResultFieldBackground(QColor preferred, QColor field, QColor text)
{
    if (SuitsResults(preferred, field, text))
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Whichever end the text stands out from more: black for light text, white for dark. A tie
    // goes to white.
    const QColor awayFromText = ContrastRatio(text, black) > ContrastRatio(text, white) ? black : white;
    for (const QColor towards : {text, awayFromText}) {
        if (const std::optional<QColor> found = FirstSuitable(field, towards, text))
            return *found;
    }
    return preferred;
}
