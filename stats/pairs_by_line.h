#pragma once

#include <vector>

#include "stats/data_reader.h"

// The whole pairs of two columns, line by line, as the rows of the sheet
// they came from, and the lines of pairs left out with a value on one side
// only.
struct LinedUp {
    DataColumn first;
    DataColumn second;
    std::vector<int> unpaired1;
    std::vector<int> unpaired2;
};

LinedUp PairsByLine(const DataColumn& group1, const DataColumn& group2);
