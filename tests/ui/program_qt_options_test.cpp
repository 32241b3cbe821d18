// The program refuses an unknown argument before it looks for a display, by
// its own count of Qt's options. Each row hands a command line to a real
// QApplication (a probe program) on the X platform, whose options the count
// includes, of an Xvfb started for these rows; what Qt left is held against
// what the program counts Qt would leave.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <vector>

#include "program_process.h"
#include "ui/qt_options.h"

namespace {

// In a row's arguments, stands for the Xvfb's display: Qt ends the program
// when it cannot start the platform on the display it is given.
constexpr const char* kDisplayValue = "{display}";

struct OptionRow {
    std::string name;
    QStringList arguments;
};

void PrintTo(const OptionRow& row, std::ostream* out)
{
    *out << row.arguments.join(' ').toStdString();
}

std::string RowName(std::string_view option)
{
    std::string name;
    for (const char c : option)
        if (c != '-')
            name += c == '=' ? std::string("_joined") : std::string(1, c);
    return name;
}

QString ValueFor(std::string_view option)
{
    if (option == "-platform")
        return "xcb";
    if (option == "-display")
        return kDisplayValue;
    return "value";
}

// An option with its value, if it takes one, and an argument after it that Qt
// leaves; `dashes` go before the option's own.
OptionRow WithAnArgumentAfter(const QtOption& option, const QString& dashes)
{
    const QString name = dashes + QString::fromLatin1(option.name);
    const std::string rowName = (dashes.isEmpty() ? "" : "more_dashes_") + RowName(option.name);
    switch (option.value) {
    case QtOptionValue::kNone:
        return {rowName, {name, "left"}};
    case QtOptionValue::kJoined:
        return {rowName, {name + "value", "left"}};
    case QtOptionValue::kNext:
    case QtOptionValue::kNextIfAny:
        return {rowName, {name, ValueFor(option.name), "left"}};
    }
    return {};
}

bool TakesTheNextArgument(const QtOption& option)
{
    return option.value == QtOptionValue::kNext || option.value == QtOptionValue::kNextIfAny;
}

std::vector<OptionRow> Rows()
{
    std::vector<OptionRow> rows = {
        {"not_options", {"--bogus", "-bogus", "bogus", "", "-", "--", "---style", "fusion", "-styles", "-Style"}},
        // A later pass sees only what the earlier ones left.
        {"value_taken_by_an_earlier_pass", {"-style", "-qwindowtitle", "title"}},
        {"option_as_a_value", {"-session", "-reverse"}},
        {"value_like_an_option", {"-plugin", "-style", "fusion"}},
        {"x_option_as_a_value", {"-qwindowtitle", "-nograb", "-name", "calculator"}},
    };
    // Every option of the list; those that take the next argument once more at
    // the end of the line, where some are taken alone and some are left.
    for (const std::span<const QtOption> pass : QtOptionPasses()) {
        for (const QtOption& option : pass) {
            rows.push_back(WithAnArgumentAfter(option, ""));
            if (TakesTheNextArgument(option))
                rows.push_back({RowName(option.name) + "_at_the_end", {QString::fromLatin1(option.name)}});
        }
        // A pass reads "--name" as "-name": one option of each shows it.
        rows.push_back(WithAnArgumentAfter(pass.front(), "-"));
    }
    return rows;
}

std::vector<std::string> LeftByTheProgramsCount(const QStringList& arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv = {"ttest-calculator"};
    for (const QByteArray& argument : bytes)
        argv.push_back(argument.constData());
    std::vector<std::string> left;
    for (const std::string_view argument : ArgumentsQtLeaves(static_cast<int>(argv.size()), argv.data()))
        left.emplace_back(argument);
    return left;
}

// What the probe printed; a failure when it did not end well.
QByteArray ProbeOutput(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const Outcome outcome = RunToTheEnd(QT_OPTION_PROBE, arguments, environment);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return QByteArray::fromStdString(outcome.out);
}

void ExpectQtLeavesWhatTheProgramCounts(const OptionRow& row, const QProcessEnvironment& environment)
{
    QStringList arguments = row.arguments;
    arguments.replaceInStrings(kDisplayValue, environment.value("DISPLAY"));
    std::vector<std::string> leftByQt;
    for (const QByteArray& line : ProbeOutput(arguments, environment).split('\n'))
        leftByQt.push_back(line.toStdString());
    leftByQt.pop_back();  // after the last line's end
    EXPECT_EQ(leftByQt, LeftByTheProgramsCount(arguments));
}

// PATH and the platform only: nothing of the caller's desktop reaches Qt.
QProcessEnvironment ProbeEnvironment(const QString& platform)
{
    return EmptiedEnvironment({"QT_QPA_PLATFORM=" + platform});
}

std::string TestName(const testing::TestParamInfo<OptionRow>& row)
{
    return row.param.name;
}

const QtOption* CountedOption(std::string_view name)
{
    for (const std::span<const QtOption> pass : QtOptionPasses())
        for (const QtOption& option : pass)
            if (option.name == name)
                return &option;
    return nullptr;
}

// The rows start from the program's list; Qt's help is a word on the list
// from outside. It leaves out -style, -testability and QApplication's own,
// and names the X platform's only in an X session.
TEST(QtOptionList, HoldsEveryOptionThatQtsHelpNames)
{
    QProcessEnvironment environment = ProbeEnvironment("offscreen");
    environment.insert("XDG_SESSION_TYPE", "x11");
    const QString help = QString::fromLocal8Bit(ProbeOutput({"--help-all"}, environment));
    static const QRegularExpression optionLine(R"(^  --([a-z-]+)( <)?)", QRegularExpression::MultilineOption);
    int named = 0;
    for (const QRegularExpressionMatch& line : optionLine.globalMatch(help)) {
        const std::string name = "-" + line.captured(1).toStdString();
        if (name == "-help-all")  // the probe's own
            continue;
        ++named;
        const QtOption* option = CountedOption(name);
        ASSERT_NE(option, nullptr) << name << " is not counted";
        EXPECT_EQ(TakesTheNextArgument(*option), line.hasCaptured(2)) << name;
    }
    EXPECT_EQ(named, 18) << help.toStdString();
}

// One Xvfb for all the X rows; it picks a free display and names it.
class QtOptionsOnX : public testing::TestWithParam<OptionRow> {
protected:
    static void SetUpTestSuite()
    {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty())
            return;
        server_ = std::make_unique<QProcess>();
        // Gone with this process, however it ends.
        server_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        server_->start(program, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        while (!server_->canReadLine() && server_->waitForReadyRead(10000)) {
        }
        if (server_->canReadLine())
            display_ = ":" + QString::fromLatin1(server_->readLine().trimmed());
    }

    static void TearDownTestSuite()
    {
        if (server_) {
            server_->terminate();
            server_->waitForFinished(10000);
        }
        server_.reset();
    }

    void SetUp() override
    {
        if (!server_)
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        ASSERT_FALSE(display_.isEmpty()) << "Xvfb did not name its display within 10 s: "
                                         << server_->readAllStandardError().toStdString();
    }

    static QProcessEnvironment Environment()
    {
        QProcessEnvironment environment = ProbeEnvironment("xcb");
        environment.insert("DISPLAY", display_);
        return environment;
    }

private:
    static inline std::unique_ptr<QProcess> server_;
    static inline QString display_;
};

TEST_P(QtOptionsOnX, QtLeavesWhatTheProgramCounts)
{
    ExpectQtLeavesWhatTheProgramCounts(GetParam(), Environment());
}

INSTANTIATE_TEST_SUITE_P(Rows, QtOptionsOnX, testing::ValuesIn(Rows()), TestName);

}  // namespace
