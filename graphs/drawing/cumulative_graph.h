#pragma once

#include "calc/distribution_tables.h"
#include "graphs/drawing/canvas_picture.h"

#include <QString>

// The texts the cumulative graph reads from the main window's fields.
struct CumulativeGraphFields {
    QString DF;        // Edit1, shown as typed
    QString TInput;    // Edit3: T of the T-to-Pc panel
    QString PcResult;  // Edit4: its Pc, in percent
    QString PcInput;   // Edit5: Pc of the Pc-to-T panel, in percent
    QString TResult;   // Edit6: its T
};

// The picture of P(X < x) over -4..4 from the tables (built by MakeProbs),
// with a red marker at the t-value of the panel that graphFromT names (the
// T-to-Pc panel when true, the Pc-to-T panel when false),
// from the x axis up to that panel's Pc: dotted, solid below 20 %, and 2 pixels
// wide below 10 %. The picture keeps what it shows (the texts, the tables),
// and gives its trace the DF field's value, the marked t and the curve. A text
// that is not a number (DF: not a whole number) throws the conversion error
// (EConvertError, FloatingPointOverflow) and no picture is made.
CanvasPicture DrawCumulativeGraph(const CumulativeGraphFields& fields, bool graphFromT,
                                  const DistributionTables& tables);
