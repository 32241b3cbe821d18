#pragma once

#include "graphs/canvas_picture.h"

#include <QString>

struct CalculatorState;

// The texts the density graph reads from the main window's fields.
struct DensityGraphFields {
    QString DF;           // Edit1, shown as typed
    QString Lower;        // LabeledEdit7: L, shown as typed
    QString Upper;        // LabeledEdit9: U, shown as typed
    QString Probability;  // LabeledEdit8: P(L < X < U) in percent
};

// The picture of the density over -4..4 from state.tables.DensTable (built by
// MakeProbs), with the area between L and U filled in teal and a dotted line
// from the y axis to the peak. Writes state.XMin and state.XMax (-4 and 4) and
// state.LowerLimit and state.UpperLimit (L raised to -4 if below it); the
// picture keeps what it shows. A text that is not a number throws the
// conversion error (EConvertError, FloatingPointOverflow) and no picture is
// made; L and U are read before anything else, the probability last.
CanvasPicture DrawDensityGraph(const DensityGraphFields& fields, CalculatorState& state);
