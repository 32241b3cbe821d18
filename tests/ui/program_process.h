#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <string>

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// PATH and the sanitizers' options only, plus the assignments ("NAME=value")
// given.
QProcessEnvironment EmptiedEnvironment(const QStringList& assignments);

// Runs a built program to its end, 30 s at most; a failure when it does not
// end or crashes.
Outcome RunToTheEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment);
