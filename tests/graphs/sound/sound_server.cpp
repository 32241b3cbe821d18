#include "tests/graphs/sound/sound_server.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/prctl.h>

#include <cmath>
#include <csignal>
#include <cstring>

namespace {

constexpr int kWaitMs = 10000;

// A child that ends with the test, even one that crashed: no server or
// recorder is left behind.
void EndWithTheTest(QProcess& child)
{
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
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                   QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                   QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                   QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                   QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=testsink rate=48000 channels=2")});
    if (!server_.waitForStarted(kWaitMs))
        return QStringLiteral("pulseaudio did not start: ") + server_.errorString();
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

void SoundServer::stop()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(server_.processId()), SIGTERM);
    if (!server_.waitForFinished(kWaitMs)) {
        ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
        server_.waitForFinished(kWaitMs);
    }
}

SinkRecorder::SinkRecorder(const SoundServer& server)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
    recorder_.setProcessEnvironment(environment);
    recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    EndWithTheTest(recorder_);
    recorder_.setProgram(QStringLiteral("parec"));
    recorder_.setArguments({QStringLiteral("-d"), QStringLiteral("testsink.monitor"),
                            QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                            QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=20")});
}

SinkRecorder::~SinkRecorder()
{
    if (recorder_.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(recorder_.processId()), SIGTERM);
        recorder_.waitForFinished(kWaitMs);
    }
}

QString SinkRecorder::start()
{
    recorder_.start();
    if (!recorder_.waitForStarted(kWaitMs))
        return QStringLiteral("parec did not start: ") + recorder_.errorString();
    // An idle null sink's monitor may stay silent for a while before its first data.
    if (!QTest::qWaitFor([&] { return !samples().empty(); }, kWaitMs))
        return QStringLiteral("parec delivered nothing");
    return {};
}

std::vector<float> SinkRecorder::samples()
{
    recorded_.append(recorder_.readAllStandardOutput());
    std::vector<float> samples(recorded_.size() / sizeof(float) / 2 * 2);
    if (!samples.empty())
        std::memcpy(samples.data(), recorded_.constData(), samples.size() * sizeof(float));
    return samples;
}

Heard HeardFrames(const std::vector<float>& samples, int from)
{
    constexpr float kWhisper = 0.003F;
    Heard heard{-1, -1};
    const auto frames = static_cast<int>(samples.size() / 2);
    for (int k = from; k < frames; ++k) {
        if (std::abs(samples[2 * k]) > kWhisper || std::abs(samples[2 * k + 1]) > kWhisper) {
            if (heard.first < 0)
                heard.first = k;
            heard.last = k;
        }
    }
    return heard;
}
