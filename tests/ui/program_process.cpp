/*
 * Runs a child process with a hand-built environment and hands back its exit code and both output
 * streams for tests to compare.
 */
#include "program_process.h"

#include <QProcess>
#include <gtest/gtest.h>

QProcessEnvironment EmptiedEnvironment(const QStringList& assignments)
{
    QProcessEnvironment environment;
    // A sanitizer build's program reports and suppresses as its test does.
    for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    // Only the first '=' splits: "A=b=c" sets A to "b=c". An assignment replaces a value copied
    // above, even PATH.
    for (const QString& assignment : assignments)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return environment;
}

Outcome RunToTheEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the program cannot start. The empty Outcome keeps status -1, and destroying
    // `process` kills a child still running.
    if (!process.waitForFinished(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not end";
        return {};
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program.toStdString() << " crashed";
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
