#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A PulseAudio server of the test's own, on a socket in a private folder,
// playing into a null sink ("testsink") whose monitor a recorder reads; no
// D-Bus, no user settings, no shared memory. It runs from start() until
// stop() or the end of the object, and is stopped by its process id.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // What a client sets PULSE_SERVER to; nothing listens there before start().
    QString address() const;
    // Empty once the server answers (pactl info), or why not.
    QString start();
    void stop();

private:
    QTemporaryDir folder_;
    QProcess server_;
};

// Records the null sink's monitor (parec) as interleaved stereo floats at 48 kHz.
class SinkRecorder {
public:
    explicit SinkRecorder(const SoundServer& server);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Empty once the recorder delivers data, or why not.
    QString start();
    // What it recorded until now.
    std::vector<float> samples();

private:
    QProcess recorder_;
    QByteArray recorded_;
};

// The first and last frame louder than a whisper, from `from` on; -1, -1 when none.
struct Heard {
    int first;
    int last;
};
Heard HeardFrames(const std::vector<float>& samples, int from = 0);
