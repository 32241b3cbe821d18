#pragma once

#include <QColor>

// Contrast as the Web Content Accessibility Guidelines (WCAG 2) measure it.

// Text needs this much contrast against its background to be read easily.
inline constexpr double kReadableTextContrast = 4.5;
// A read-only result field needs this much contrast against the background of
// an input field to look different from one.
inline constexpr double kDistinctFieldContrast = 1.25;

// 0 for black to 1 for white, as the eye weighs the three channels.
double RelativeLuminance(QColor colour);

// From 1 (the same luminance) to 21 (black against white), whichever is lighter.
double ContrastRatio(QColor a, QColor b);

// The background for result fields beside input fields of background `field`,
// both with text in `text`: `preferred` where it stands apart from `field`
// and keeps the text readable, else the colour nearest to `field` that does
// both, on the way from `field` towards the text's colour or, failing that,
// away from it. `preferred` where no colour does both.
QColor ResultFieldBackground(QColor preferred, QColor field, QColor text);
