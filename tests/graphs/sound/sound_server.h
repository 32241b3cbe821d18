#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

// A PulseAudio server of the test's own, on a socket in a private folder,
// playing into a null sink ("testsink") whose monitor a recorder reads; no
// D-Bus, no user settings, no shared memory. As on a desktop, the sink
// sleeps (is suspended) once nothing has played into it for a second. It
// runs from start() until stop() or the end of the object, and is stopped by
// its process id.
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
    // Stops the server's process where it stands (SIGSTOP): it then answers nothing until stop().
    void hang();
    void stop();
    // The sink's state as pactl says it ("RUNNING", "IDLE", "SUSPENDED"), or why not.
    QString sinkState();

private:
    QTemporaryDir folder_;
    QProcess server_;
    bool hung_ = false;
};

// The first and last frame louder than a whisper, from `from` on; -1, -1 when none.
struct Heard {
    int first;
    int last;
};
Heard HeardFrames(const std::vector<float>& samples, int from = 0);
