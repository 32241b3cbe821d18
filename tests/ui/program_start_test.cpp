// Starts the built program with chosen arguments and environments: what it
// answers before any window opens, and what Qt's own options still do.

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <string>

#include "calculator_settings.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// PATH only, plus what the case adds.
QProcessEnvironment EmptiedEnvironment(const QStringList& assignments)
{
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    for (const QString& assignment : assignments)
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    return environment;
}

Outcome RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(CALCULATOR_PROGRAM, arguments);
    if (!program.waitForFinished(30000)) {
        ADD_FAILURE() << "the program did not end";
        return {};
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed";
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

bool WaylandPlatformInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland-*.so"}).isEmpty();
}

constexpr const char* kUsageStart = "Usage: ttest-calculator [QT-OPTION...]\n";

}  // namespace

TEST(ProgramStart, VersionNeedsNoDisplay)
{
    const Outcome outcome = RunProgram({"--version"}, EmptiedEnvironment({}));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "ttest-calculator " + std::string(kCalculatorVersion) + "\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(ProgramStart, HelpNeedsNoDisplay)
{
    const Outcome outcome = RunProgram({"--help"}, EmptiedEnvironment({}));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.starts_with(kUsageStart)) << outcome.out;
    EXPECT_NE(outcome.out.find("--version"), std::string::npos);
    EXPECT_EQ(outcome.err, "");
}

TEST(ProgramStart, UnknownArgumentGivesTheUsageOnStandardErrorAndStatusTwo)
{
    const Outcome outcome =
        RunProgram({"-style", "fusion", "--bogus"}, EmptiedEnvironment({"QT_QPA_PLATFORM=offscreen"}));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    // Qt may have a word of its own on standard error before ours.
    EXPECT_NE(outcome.err.find("ttest-calculator: unknown argument '--bogus'\n" + std::string(kUsageStart)),
              std::string::npos)
        << outcome.err;
}

// Qt takes its own options out before the program looks at what is left: the
// program runs and is closed by the driver as usual.
TEST(ProgramStart, QtOptionsStillWork)
{
    const Outcome outcome = RunProgram(
        {"-style", "fusion", "-platform", "offscreen"},
        EmptiedEnvironment({"QT_PLUGIN_PATH=" DRIVER_PLUGIN_PATH, "QT_QPA_GENERIC_PLUGINS=calculatordriver"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "main window shown\nclosing window shown, main window still open\n");
}

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    QStringList environment;
    const char* findings;
};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysSoInOneLineAndEndsWithStatusOne)
{
    const NoDisplayCase& row = GetParam();
    if (!row.environment.filter("WAYLAND_DISPLAY=").isEmpty() && WaylandPlatformInstalled())
        GTEST_SKIP() << "Qt's Wayland platform is installed here";
    const Outcome outcome = RunProgram(row.arguments, EmptiedEnvironment(row.environment));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, std::string("ttest-calculator: the calculator needs a graphical display and found none (") +
                               row.findings + ")\n");
}

// X display 4711 has no server on any machine that runs these tests.
INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    testing::Values(
        NoDisplayCase{"NothingSet", {}, {}, "DISPLAY is not set; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{
            "XServerAway", {}, {"DISPLAY=:4711"}, "no X server answers at DISPLAY=:4711; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{"XServerAwayByOption",
                      {"-display", ":4711"},
                      {},
                      "no X server answers at -display :4711; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{"WaylandWithoutQtsWaylandPlatform",
                      {},
                      {"WAYLAND_DISPLAY=wayland-0"},
                      "DISPLAY is not set; WAYLAND_DISPLAY is set but Qt's Wayland platform is not installed"}),
    [](const testing::TestParamInfo<NoDisplayCase>& row) { return std::string(row.param.name); });
