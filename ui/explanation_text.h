#pragma once

#include <QString>

// The main window's explanation memo, thirteen lines.
QString ExplanationText();

// The closing window's memo, five lines.
QString ClosingText();
