#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "stats/input_problem.h"
#include "stats/t_test.h"
#include "ttest/shown_test.h"

// A test of the data boxes, run away from the window, so that reading a
// million pasted values never stops it: the boxes' texts in, what the window
// shows out.

enum class TestDesign { OneSample, Paired, TwoSamples };

struct DataRun {
    std::optional<ShownTest> shown;
    InputProblems problems;  // of figures the window shows beside their fields
    QStringList messages;    // the data's: a text that is no value, values left out
    QString box1Message;     // a box's own, its description for a screen reader
    QString box2Message;
};

// The second text is read for the designs of two groups only. An empty box
// gives nothing to show and nothing to say.
DataRun RunDataTest(TestDesign design, const TestOptions& options, const std::string& group1, const std::string& group2,
                    char decimalSeparator);

// "Group 2"
QString GroupCaption(int group);
