// Starts the built program itself, offscreen, with a driver that closes it
// the way a user does.

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

TEST(Program, EndsWithStatusZeroThroughItsClosingWindow)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", DRIVER_PLUGIN_PATH);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "calculatordriver");
    program.setProcessEnvironment(environment);
    program.start(CALCULATOR_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().toStdString(),
              "main window shown\nclosing window shown, main window still open\n");
}
