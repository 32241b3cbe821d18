#pragma once

#include "calc/distribution_tables.h"
#include "graphs/drawing/canvas_picture.h"

#include <QString>

// The x range of the density graph.
inline constexpr double kDensityXMin = -4;
inline constexpr double kDensityXMax = 4;

// The texts the density graph reads from the main window's fields.
struct DensityGraphFields {
    QString DF;           // Edit1, shown as typed
    QString Lower;        // LabeledEdit7: L, shown as typed
    QString Upper;        // LabeledEdit9: U, shown as typed
    QString Probability;  // LabeledEdit8: P(L < X < U) in percent
};

// The picture of the density over kDensityXMin..kDensityXMax from the tables'
// DensTable (built by MakeProbs), with the area between the limits L and U
// (parsed from the fields' texts by the caller)
// filled in teal and a dotted line from the y axis to the peak; the picture
// keeps what it shows, and gives its trace the DF field's value, L and U and
// the curve. A probability text that is not a number (DF: not a whole number)
// throws the conversion error (EConvertError, FloatingPointOverflow) and no
// picture is made.
CanvasPicture DrawDensityGraph(const DensityGraphFields& fields, double lowerLimit, double upperLimit,
                               const DistributionTables& tables);
