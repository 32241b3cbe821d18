#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "desktop/result_table.h"
#include "graphs/drawing/ttest_graph.h"
#include "stats/result_format.h"
#include "stats/study_design.h"
#include "stats/t_test.h"

// What the window shows of a test's results, in the words a user reads:
// the rows of the results with their labels, as shown and at full
// precision, the sentence for a report, and the t and DF that the main
// window can test. Made from the statistics' results and their texts alone.

struct ReportSentence {
    QString plain;
    QString html;  // t, p and d in italics
};

// The t and DF for the main window: the t as shown, DF rounded down, and
// what to say beside the button (why it is disabled, when it is).
struct MainWindowTest {
    QString t;
    std::optional<int> DF;  // none beyond the main window's DF
    QString note;
};

// What the next study is planned with: the test's design and alternative,
// α = 1 - confidence/100 and the observed d (d_z for pairs).
struct NextStudy {
    StudyDesign design;
    Alternative alternative;
    double alpha;
    double d;
};

// The SD that a column's d is in, which bounds typed in d are read in.
enum class DSD { Sample, Differences, Pooled, Average };

// What an equivalence test of a column reads: the difference the table
// shows (of the means, of the pairs, or the mean less mu0), its SE and DF,
// and the SD of the column's d.
struct EquivalenceBasis {
    double estimate = 0;
    double SE = 0;
    double DF = 0;
    double SD = 0;
    DSD kind = DSD::Sample;
};

struct ShownTest {
    ResultTable table;
    ReportSentence sentence;
    MainWindowTest mainWindow;
    TTestFigures graph;  // the test's t and DF in its graph, the sentence as its caption
    NextStudy next;
    std::vector<EquivalenceBasis> equivalence;  // a column each, in the table's order
    double confidencePercent = 95;
};

// The groups' names as the results show them: a data box's first line, or
// "Group 1" and "Group 2".
struct GroupNames {
    QString first;
    QString second;
};

// A report's figure to `decimals` decimals with a true minus sign; its DF;
// its p as "= .012" or "< .001".
QString ReportNumber(double value, int decimals);
QString ReportDF(double DF);
QString ReportP(double p);
// "95%", in the confidence's typed digits.
QString ReportConfidence(const TestOptions& options);

// A row of results: each value in its column, formatted as shown and at
// full precision; a row of both tests has its one value in the first.
using Formatter = ShownNumber (*)(double, char);
ResultRow FiguresRow(const QString& label, Formatter format, const std::vector<double>& values, int columns,
                     bool bothTests = false);

ShownTest ShowOneSample(const OneSampleResult& result, const TestOptions& options, const GroupNames& names);
ShownTest ShowPaired(const PairedResult& result, const TestOptions& options, const GroupNames& names);
ShownTest ShowTwoSamples(const TwoSampleResult& result, const TestOptions& options, const GroupNames& names);
