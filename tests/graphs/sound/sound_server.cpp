/*
 * Runs a PulseAudio server with one null sink for a test, and asks about it through pactl. start()
 * launches it and waits until it answers, hang() freezes it, and stop() ends it with a signal that
 * depends on whether it was frozen. The address comes from the object's folder, so it can be used
 * before the server runs and stays valid over a restart. HeardFrames needs no server: it finds the
 * audible stretch in recorded samples.
 */
#include "tests/graphs/sound/sound_server.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/prctl.h>

#include <cmath>
#include <csignal>
#include <utility>

namespace {

constexpr int kWaitMs = 10000;

// A child that ends with the test, even one that crashed: no server or
// recorder is left behind.
void EndWithTheTest(QProcess& child)
{
    // This runs in the child between fork and exec, so it has to be set before the process starts;
    // the setting outlasts the exec.
    child.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Nothing of the user's session: no D-Bus, a home and runtime folder of its own.
QProcessEnvironment PrivateEnvironment(const QString& folder, const QString& address)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    // Points pactl at this server's socket instead of the user's.
    environment.insert(QStringLiteral("PULSE_SERVER"), address);
    return environment;
}

}  // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer()
{
    stop();
}

QString SoundServer::address() const
{
    return QStringLiteral("unix:") + folder_.path() + QStringLiteral("/pulse/native");
}

QString SoundServer::start()
{
    const QString socket = folder_.path() + QStringLiteral("/pulse/native");
    server_.setProcessEnvironment(PrivateEnvironment(folder_.path(), address()));
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EndWithTheTest(server_);
    // With -n the default script is not loaded, so only the modules named here run. Staying in the
    // foreground keeps the server this object's direct child, whose state and process number can
    // be relied on. The suspend module puts the sink to sleep after one idle second.
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                   QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=testsink rate=48000 channels=2"),
                   QStringLiteral("-L"), QStringLiteral("module-suspend-on-idle timeout=1")});
    if (!server_.waitForStarted(kWaitMs))
        return QStringLiteral("pulseaudio did not start: ") + server_.errorString();
    // A started process does not yet listen, so pactl is tried until it succeeds. Looking at the
    // server after each failure ends the wait early if it has quit.
    const QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        QProcess info;
        info.setProcessEnvironment(PrivateEnvironment(folder_.path(), address()));
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(kWaitMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0)
            return {};
        if (server_.state() != QProcess::Running)
            return QStringLiteral("pulseaudio ended at start");
        QTest::qWait(20);
    }
    return QStringLiteral("pulseaudio never answered pactl info");
}

void SoundServer::hang()
{
    ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP);
    // A stopped process does not act on SIGTERM until it is continued, so stop() must know to use
    // SIGKILL.
    hung_ = true;
}

void SoundServer::stop()
{
    // Without a process its number is 0, and a signal sent to 0 would reach the test's own process
    // group.
    if (server_.state() == QProcess::NotRunning)
        return;
    // A hung server is ended at once, before it answers anything.
    ::kill(static_cast<pid_t>(server_.processId()), std::exchange(hung_, false) ? SIGKILL : SIGTERM);
    // The flag was cleared along with the signal, so a server started again is ended by SIGTERM
    // first. One that ignores it for ten seconds is killed.
    if (!server_.waitForFinished(kWaitMs)) {
        ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
        server_.waitForFinished(kWaitMs);
    }
}

// Failures come back as text too, so a comparison with a state simply fails and the message can
// show why.
QString SoundServer::sinkState()
{
    QProcess list;
    list.setProcessEnvironment(PrivateEnvironment(folder_.path(), address()));
    list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sinks"), QStringLiteral("short")});
    if (!list.waitForFinished(kWaitMs) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0)
        return QStringLiteral("pactl list sinks failed");
    // One line a sink: index, name, driver, format, state.
    for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 5 && fields[1] == QStringLiteral("testsink"))
            return fields[4].trimmed();
    }
    return QStringLiteral("no testsink");
}

Heard HeardFrames(const std::vector<float>& samples, int from)
{
    // About -50 dB of full scale. One channel above it is enough, so a sound far to one side
    // counts too.
    constexpr float kWhisper = 0.003F;
    Heard heard{-1, -1};
    const auto frames = static_cast<int>(samples.size() / 2);
    // Starting at `from` leaves out what was recorded earlier. Silence inside is not noticed:
    // sound at 100 to 150 and again at 400 gives 100 and 400. Both stay -1 if nothing is heard.
    for (int k = from; k < frames; ++k) {
        if (std::abs(samples[2 * k]) > kWhisper || std::abs(samples[2 * k + 1]) > kWhisper) {
            if (heard.first < 0)
                heard.first = k;
            heard.last = k;
        }
    }
    return heard;
}
