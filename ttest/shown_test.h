#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "desktop/result_table.h"
#include "graphs/drawing/ttest_graph.h"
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

struct ShownTest {
    ResultTable table;
    ReportSentence sentence;
    MainWindowTest mainWindow;
    TTestFigures graph;  // the test's t and DF in its graph, the sentence as its caption
    NextStudy next;
};

// The groups' names as the results show them: a data box's first line, or
// "Group 1" and "Group 2".
struct GroupNames {
    QString first;
    QString second;
};

ShownTest ShowOneSample(const OneSampleResult& result, const TestOptions& options, const GroupNames& names);
ShownTest ShowPaired(const PairedResult& result, const TestOptions& options, const GroupNames& names);
ShownTest ShowTwoSamples(const TwoSampleResult& result, const TestOptions& options, const GroupNames& names);
