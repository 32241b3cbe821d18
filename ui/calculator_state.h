#pragma once

#include "calc/distribution_tables.h"

// The calculator's whole state: what one handler of the main window leaves
// for another. One instance lives in the main window for the life of the
// program; nothing of it is ever saved. Each command reads DF afresh from the
// DF field, so DF here is only the value of the command under way.
struct CalculatorState {
    int DF = 0;          // degrees of freedom in use; 1..2000 (at most 300 where a command lowers it);
                         // written by FormCreate, Edit1Exit, every command and MakeProbs
    double TValue = 0;   // t-value being worked on; written by the T-to-Pc and Pc-to-T commands, MakeProbs
    double PcValue = 0;  // Pc typed (percent), then the search's two-sided target; written by Pc-to-T
    double LowerLimit =
        0;  // interval lower limit L, -4 < L < 4 once checked; written by the interval command and density graph
    double UpperLimit =
        0;  // interval upper limit U, -4 < U < 4 once checked; written by the interval command and density graph
    double XMin = 0;                    // left end of the density graph's x range (-4); written by the density graph
    double XMax = 0;                    // right end of the density graph's x range (4); written by the density graph
    bool GraphFromT = false;            // cumulative graph marks the T-to-Pc panel (true) or Pc-to-T panel (false);
                                        // written by the two "See graph" buttons
    bool NegativeT = false;             // the t-value being turned into a probability was negative;
                                        // written by the T-to-Pc and interval commands
    char SavedDecimalSeparator = '\0';  // decimal separator at start-up; written once by FormCreate
    DistributionTables tables;          // XTable, ProbTable, DensTable; written by MakeProbs, read by both graphs
};
