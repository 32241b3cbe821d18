#include "stats/t_test.h"

Outcome<OneSampleResult> OneSampleTest(const GroupFigures&, const TestOptions&)
{
    return {};
}

Outcome<PairedResult> PairedTest(const GroupFigures&, const TestOptions&)
{
    return {};
}

Outcome<PairedResult> PairedTestFromCorrelation(const GroupFigures&, const GroupFigures&, double, const TestOptions&)
{
    return {};
}

Outcome<TwoSampleResult> TwoSampleTest(const GroupFigures&, const GroupFigures&, const TestOptions&)
{
    return {};
}

DataOutcome<OneSampleResult> OneSampleTest(const DataColumn&, const TestOptions&)
{
    return {};
}

DataOutcome<PairedResult> PairedTest(const DataColumn&, const DataColumn&, const TestOptions&)
{
    return {};
}

DataOutcome<TwoSampleResult> TwoSampleTest(const DataColumn&, const DataColumn&, const TestOptions&)
{
    return {};
}
