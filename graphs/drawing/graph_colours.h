#pragma once

#include <QColor>

// The colours of the graph pictures.
inline constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor kBlack{0x00, 0x00, 0x00};
inline constexpr QColor kSilver{0xC0, 0xC0, 0xC0};
inline constexpr QColor kBlue{0x00, 0x00, 0xFF};
inline constexpr QColor kRed{0xFF, 0x00, 0x00};
inline constexpr QColor kTeal{0x00, 0x80, 0x80};
inline constexpr QColor kYellow{0xFF, 0xFF, 0x00};
// What the t-test's and the power's pictures hatch (the rejection region, β),
// told apart from the teal fill by the hatching too, not by colour alone.
inline constexpr QColor kOrange{0xFF, 0xA5, 0x00};
