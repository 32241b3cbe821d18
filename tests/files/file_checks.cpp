/*
 * Helpers for tests that save under a file size limit and then look at what is on disk.
 * RanInAChildProcess starts this same program with a filter for the current test and a marker in
 * its environment. The parent gets true once the child has ended or timed out, while the child
 * finds the marker, gets false and goes on to the test's body. FileSizeLimit changes the limit and
 * signal handling of the whole process until it is destroyed.
 */
#include "file_checks.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Set in the environment of a test run again in a child process.
constexpr char kInChildProcess[] = "FILE_TEST_IN_CHILD_PROCESS";

}  // namespace

bool RanInAChildProcess()
{
    if (qEnvironmentVariableIsSet(kInChildProcess))
        return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kInChildProcess, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool finished = child.waitForFinished(60'000);
    const QByteArray output = child.readAll();
    // Exit code 0 is not enough, since a skipped test gives it too; the output must count one test
    // as passed.
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                        output.contains("[  PASSED  ] 1 test.");
    EXPECT_TRUE(passed) << (finished ? "in a child process, where it ran alone:\n"
                                     : "the child process did not finish within a minute:\n")
                        << output.toStdString();
    return true;
}

// The signal first: no write may meet the limit before it is ignored.
FileSizeLimit::FileSizeLimit(rlim_t bytes) : savedHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    rlimit lowered = saved_;
    // Only the soft limit goes down: with the hard limit kept, the destructor may raise it again
    // without privileges.
    lowered.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    // The reverse of the constructor's order: the limit is lifted while the signal is still
    // ignored.
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &saved_), 0);
    std::signal(SIGXFSZ, savedHandler_);
}

std::string FileBytes(const QString& path)
{
    QFile file(path);
    // An empty file gives the same result as one that cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::string NamesIn(const QDir& folder)
{
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(" ")
        .toStdString();
}
