/*
 * Collects what the test server's null sink plays, through callbacks on libpulse's own thread.
 * start() connects and starts that thread; once the connection is ready, a callback opens the
 * recording stream, whose read callback appends to the recorded samples. The test's thread polls
 * the progress under the loop's lock, and copies the samples under a separate mutex.
 */
#include "tests/graphs/sound/sink_recorder.h"

#include "tests/graphs/sound/sound_server.h"

#include <QTest>

#include <pulse/pulseaudio.h>

namespace {

constexpr int kWaitMs = 10000;
constexpr int kRate = 48000;

// Holds the loop's lock for a scope.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

}  // namespace

SinkRecorder::SinkRecorder(const SoundServer& server)
    : address_(server.address().toStdString()), loop_(pa_threaded_mainloop_new()),
      context_(pa_context_new(pa_threaded_mainloop_get_api(loop_), "Sound test recorder"))
{
}

SinkRecorder::~SinkRecorder()
{
    // Stopping joins the loop's thread, so no callback runs during the rest and no lock is needed.
    // The loop goes last, since the stream and the context work through it.
    pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

QString SinkRecorder::start()
{
    // The callback is set before the loop runs, so no change of state is missed. Without the flag
    // below, libpulse might start a server of its own.
    pa_context_set_state_callback(context_, &SinkRecorder::ContextChanged, this);
    if (pa_context_connect(context_, address_.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return QStringLiteral("the recorder did not connect: ") + pa_strerror(pa_context_errno(context_));
    if (pa_threaded_mainloop_start(loop_) < 0)
        return QStringLiteral("the recorder's thread did not start");
    QString why;
    const bool ended = QTest::qWaitFor(
        [&] {
            // The lock is held for one look only; between looks the loop's thread can go on
            // opening the stream.
            const LoopLock lock(loop_);
            why = state();
            return !why.isEmpty();
        },
        kWaitMs);
    if (!ended)
        return QStringLiteral("the recording stream never opened");
    return why == QStringLiteral("recording") ? QString() : why;
}

QString SinkRecorder::state() const
{
    switch (pa_context_get_state(context_)) {
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        return QStringLiteral("the recorder's connection failed: ") + pa_strerror(pa_context_errno(context_));
    case PA_CONTEXT_READY:
        break;
    default:
        return {};
    }
    // No stream yet counts as still opening, not as a failure.
    switch (stream_ ? pa_stream_get_state(stream_) : PA_STREAM_UNCONNECTED) {
    case PA_STREAM_READY:
        return QStringLiteral("recording");
    case PA_STREAM_FAILED:
        return QStringLiteral("the recording stream failed: ") + pa_strerror(pa_context_errno(context_));
    default:
        return {};
    }
}

void SinkRecorder::ContextChanged(pa_context* context, void* self)
{
    // libpulse calls this with the loop's lock held, so stream_ is set without taking it again. A
    // failed connection is left for state() to report.
    auto* recorder = static_cast<SinkRecorder*>(self);
    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    static constexpr pa_sample_spec kFormat{PA_SAMPLE_FLOAT32LE, kRate, 2};
    recorder->stream_ = pa_stream_new(context, "Sink recording", &kFormat, nullptr);
    pa_stream_set_read_callback(recorder->stream_, &SinkRecorder::Read, self);
    // The value -1 leaves a field to the server. Only the fragment size is chosen: 20 ms, or 7680
    // bytes at 48000 frames of 8 bytes.
    const pa_buffer_attr buffer{.maxlength = static_cast<std::uint32_t>(-1),
                                .tlength = static_cast<std::uint32_t>(-1),
                                .prebuf = static_cast<std::uint32_t>(-1),
                                .minreq = static_cast<std::uint32_t>(-1),
                                .fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(20000, &kFormat))};
    // The sink may sleep while this records: that is what is tested.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
    pa_stream_connect_record(recorder->stream_, "testsink.monitor", &buffer, flags);
}

void SinkRecorder::Read(pa_stream* stream, std::size_t /*bytes*/, void* self)
{
    auto* recorder = static_cast<SinkRecorder*>(self);
    const void* data = nullptr;
    std::size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        const std::lock_guard lock(recorder->mutex_);
        const auto* samples = static_cast<const float*>(data);
        // A hole has a size but no data. Filling it with zeros keeps frame counts in step with
        // time: 1920 bytes become 240 silent frames, or 5 ms.
        if (samples)
            recorder->recorded_.insert(recorder->recorded_.end(), samples, samples + bytes / sizeof(float));
        else
            recorder->recorded_.resize(recorder->recorded_.size() + bytes / sizeof(float));  // a hole: silence
        // Until a fragment is dropped, the next peek returns the same one.
        pa_stream_drop(stream);
    }
}

std::vector<float> SinkRecorder::samples()
{
    const std::lock_guard lock(mutex_);
    std::vector<float> samples = recorded_;
    // Cuts an odd float at the end, so that callers get whole stereo frames.
    samples.resize(samples.size() / 2 * 2);
    return samples;
}
