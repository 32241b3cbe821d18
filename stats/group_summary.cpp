#include "stats/group_summary.h"

DataSummary SummariseColumn(const DataColumn&)
{
    return {};
}

DataSummary SummariseDifferences(const DataColumn&, const DataColumn&)
{
    return {};
}
