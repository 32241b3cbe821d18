#pragma once

#include <QString>

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

class SoundServer;
struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Records the test server's null sink ("testsink") through its monitor as
// interleaved stereo floats at 48 kHz, on a thread of its own. It never keeps
// the sink awake: while the sink sleeps it records nothing, and it hears a
// sound from the moment the sink wakes for it.
class SinkRecorder {
public:
    explicit SinkRecorder(const SoundServer& server);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Empty once the recording stream is open, or why not.
    QString start();
    // What it recorded until now.
    std::vector<float> samples();

private:
    static void ContextChanged(pa_context* context, void* self);
    static void Read(pa_stream* stream, std::size_t bytes, void* self);
    // Under the loop's lock: empty while still opening, "recording", or why not.
    QString state() const;

    std::string address_;
    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_stream* stream_ = nullptr;  // under the loop's lock
    std::mutex mutex_;
    std::vector<float> recorded_;  // under mutex_
};
