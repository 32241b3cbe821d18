// Starts the built program with chosen arguments and environments: what it
// answers before any window opens, and what Qt's own options still do.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "program_process.h"
#include "ui/display_check.h"

#include "calculator_settings.h"

namespace {

Outcome RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    return RunToTheEnd(CALCULATOR_PROGRAM, arguments, environment);
}

constexpr const char* kUsageStart = "Usage: ttest-calculator [QT-OPTION...]\n";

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

struct UnknownArgumentCase {
    const char* name;
    QStringList arguments;
    QStringList environment;
    const char* unknown;
};

void PrintTo(const UnknownArgumentCase& row, std::ostream* out)
{
    *out << row.name;
}

class UnknownArgument : public testing::TestWithParam<UnknownArgumentCase> {};

TEST_P(UnknownArgument, GivesTheUsageOnStandardErrorAndStatusTwo)
{
    const UnknownArgumentCase& row = GetParam();
    const Outcome outcome = RunProgram(row.arguments, EmptiedEnvironment(row.environment));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    // Qt may have a word of its own on standard error before ours.
    EXPECT_NE(outcome.err.find("ttest-calculator: unknown argument '" + std::string(row.unknown) + "'\n" +
                               std::string(kUsageStart)),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.err.find("graphical display"), std::string::npos) << outcome.err;
}

// Without a display the command line is read first; on a platform, what Qt
// did not take is refused after QApplication has taken its options out (the
// X platform's own, among them -title, stay on every other platform).
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UnknownArgument,
    testing::Values(
        UnknownArgumentCase{"WithoutAnyDisplay", {"--bogus"}, {}, "--bogus"},
        UnknownArgumentCase{"AfterQtOptionsWithoutAnyDisplay",
                            {"-style", "fusion", "-display", ":4711", "-reverse", "--bogus", "-widgetcount"},
                            {},
                            "--bogus"},
        UnknownArgumentCase{"QtOptionWithoutItsValue", {"-reverse", "-style"}, {}, "-style"},
        UnknownArgumentCase{"OnAPlatform", {"-style", "fusion", "--bogus"}, {"QT_QPA_PLATFORM=offscreen"}, "--bogus"},
        UnknownArgumentCase{
            "XOptionOnAnotherPlatform", {"-title", "calculator"}, {"QT_QPA_PLATFORM=offscreen"}, "-title"}),
    [](const testing::TestParamInfo<UnknownArgumentCase>& row) { return std::string(row.param.name); });

// Qt takes its own options out before the program looks at what is left: the
// program runs and is closed by the driver as usual. Among them are those that
// Qt's help does not name (-style, -testability, QApplication's own).
TEST(ProgramStart, QtOptionsStillWork)
{
    const Outcome outcome = RunProgram(
        {"-style", "fusion", "-platform", "offscreen", "-stylesheet", "/dev/null", "-widgetcount", "-testability",
         "-qdevel", "-qdebug"},
        EmptiedEnvironment({"QT_PLUGIN_PATH=" DRIVER_PLUGIN_PATH, "QT_QPA_GENERIC_PLUGINS=calculatordriver"}));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "main window shown\nclosing window shown, main window still open\n");
}

// What WAYLAND_DISPLAY may name: nothing, the socket file of a compositor
// that is gone (bound, then closed), one whose compositor hangs with its
// queue full, or a socket that accepts.
enum class Socket { kNone, kNothingListens, kNeverAccepts, kAccepts };

sockaddr_un SocketAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// The socket file at `path`, open as long as this lives.
class SocketFile {
public:
    SocketFile(const std::string& path, Socket kind) : address_(SocketAddress(path))
    {
        if (kind == Socket::kNone)
            return;
        const int server = Open();
        EXPECT_EQ(bind(server, Address(), sizeof address_), 0) << path;
        if (kind == Socket::kNothingListens) {
            close(server);
            return;
        }
        descriptors_.push_back(server);
        EXPECT_EQ(listen(server, kind == Socket::kNeverAccepts ? 0 : 8), 0);
        if (kind == Socket::kNeverAccepts)
            FillQueue();
    }
    ~SocketFile()
    {
        for (const int descriptor : descriptors_)
            close(descriptor);
    }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    // Linux queues one connection beyond a backlog of 0: once that is taken
    // and nobody accepts, the next connect waits.
    void FillQueue()
    {
        const int filler = Open();
        descriptors_.push_back(filler);
        EXPECT_EQ(connect(filler, Address(), sizeof address_), 0);
        const int next = Open();
        descriptors_.push_back(next);
        fcntl(next, F_SETFL, O_NONBLOCK);
        EXPECT_EQ(connect(next, Address(), sizeof address_), -1) << "the socket's queue is not full";
        EXPECT_EQ(errno, EAGAIN);
    }

    static int Open() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address_); }

    sockaddr_un address_;
    std::vector<int> descriptors_;
};

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    QStringList environment;  // {dir} stands for the case's own folder
    Socket socket;            // made at {dir}/wayland-9
    const char* findings;     // {dir} as above
};

void PrintTo(const NoDisplayCase& row, std::ostream* out)
{
    *out << row.name;
}

// A folder of Qt plugins that claims Qt's Wayland platform, so that the
// program goes on to Wayland as on a desktop that has it.
constexpr const char* kClaimedWaylandPlatform = "QT_PLUGIN_PATH={dir}/plugins";

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath("plugins/platforms"));
        QFile claim(dir_.filePath("plugins/platforms/libqwayland-generic.so"));
        ASSERT_TRUE(claim.open(QIODevice::WriteOnly));
    }

    QString Placed(QString text) const { return text.replace("{dir}", dir_.path()); }

    QTemporaryDir dir_;
};

TEST_P(NoDisplay, SaysSoInOneLineAndEndsWithStatusOne)
{
    const NoDisplayCase& row = GetParam();
    if (row.socket == Socket::kAccepts && WaylandPlatformInstalled())
        GTEST_SKIP() << "Qt's Wayland platform is installed here: the program would go on to it";
    const SocketFile socket((dir_.path() + "/wayland-9").toStdString(), row.socket);
    QStringList environment;
    for (const QString& assignment : row.environment)
        environment.append(Placed(assignment));
    const Outcome outcome = RunProgram(row.arguments, EmptiedEnvironment(environment));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "ttest-calculator: the calculator needs a graphical display and found none (" +
                               Placed(row.findings).toStdString() + ")\n");
}

// X display 4711 has no server on any machine that runs these tests.
INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    testing::Values(
        NoDisplayCase{"NothingSet", {}, {}, Socket::kNone, "DISPLAY is not set; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{"XServerAway",
                      {},
                      {"DISPLAY=:4711"},
                      Socket::kNone,
                      "no X server answers at DISPLAY=:4711; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{"XServerAwayByOption",
                      {"-display", ":4711"},
                      {},
                      Socket::kNone,
                      "no X server answers at -display :4711; WAYLAND_DISPLAY is not set"},
        NoDisplayCase{"WaylandWithoutQtsWaylandPlatform",
                      {},
                      {"WAYLAND_DISPLAY={dir}/wayland-9"},
                      Socket::kAccepts,
                      "DISPLAY is not set; WAYLAND_DISPLAY is set but Qt's Wayland platform is not installed"},
        NoDisplayCase{"WaylandSocketMissing",
                      {},
                      {"WAYLAND_DISPLAY={dir}/wayland-9", kClaimedWaylandPlatform},
                      Socket::kNone,
                      "DISPLAY is not set; no Wayland compositor answers at {dir}/wayland-9"},
        NoDisplayCase{"WaylandSocketMissingInRuntimeFolder",
                      {},
                      {"WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR={dir}", kClaimedWaylandPlatform},
                      Socket::kNone,
                      "DISPLAY is not set; no Wayland compositor answers at {dir}/wayland-9"},
        NoDisplayCase{"WaylandCompositorGone",
                      {},
                      {"WAYLAND_DISPLAY={dir}/wayland-9", kClaimedWaylandPlatform},
                      Socket::kNothingListens,
                      "DISPLAY is not set; no Wayland compositor answers at {dir}/wayland-9"},
        NoDisplayCase{"WaylandCompositorNeverAccepts",
                      {},
                      {"WAYLAND_DISPLAY=wayland-9", "XDG_RUNTIME_DIR={dir}", kClaimedWaylandPlatform},
                      Socket::kNeverAccepts,
                      "DISPLAY is not set; no Wayland compositor answers at {dir}/wayland-9"},
        NoDisplayCase{"WaylandWithoutRuntimeFolder",
                      {},
                      {"WAYLAND_DISPLAY=wayland-9", kClaimedWaylandPlatform},
                      Socket::kNone,
                      "DISPLAY is not set; WAYLAND_DISPLAY=wayland-9 but XDG_RUNTIME_DIR is not set"}),
    [](const testing::TestParamInfo<NoDisplayCase>& row) { return std::string(row.param.name); });

}  // namespace
