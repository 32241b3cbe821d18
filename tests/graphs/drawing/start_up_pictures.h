#pragma once

// The two graph pictures as the start-up fields give them: DF 10, T 1.81,
// Pc 95, L -1.81, U 1.81, interval probability 90.

#include "graphs/drawing/canvas_picture.h"

CanvasPicture StartUpCumulative();
CanvasPicture StartUpDensity();
