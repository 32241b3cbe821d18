#include "graphs/sound/sound_player.h"

#include "graphs/sound/curve_sound.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int kChannels = 2;
constexpr std::int64_t kFrameBytes = kChannels * sizeof(float);
constexpr std::int64_t kBytesPerSecond = kSoundRate * kFrameBytes;
// A sound cut short by the next fades out over this time, so that it does not click.
constexpr double kCutFadeSeconds = 0.005;
// The server holds this much ahead of the speaker (its latency).
constexpr double kAheadSeconds = 0.03;
// A new sound starts this far after the one playing is read at: what the
// server reads meanwhile stays as it was, so the cut falls where it is known.
constexpr double kCutAfterSeconds = 0.02;
// Playback starts as soon as this much is written.
constexpr double kStartSeconds = 0.005;
// A sound into a quiet stream starts after this much silence: a sink that
// wakes from idle may skip the first milliseconds it is given, and they must
// not be the sound's fade in.
constexpr double kWakeSeconds = 0.01;
// Whether a sound has played out is asked again no sooner than this.
constexpr pa_usec_t kLeastCheckUsec = 10000;

std::int64_t BytesOf(double seconds)
{
    return static_cast<std::int64_t>(seconds * kSoundRate) * kFrameBytes;
}

}  // namespace

// The connection's own thread runs a PulseAudio main loop; the caller's
// thread reaches it only through a request under a mutex and a wake-up on an
// eventfd that the loop watches, and so never waits on the server.
//
// Each sound is made here and written whole at once, so that a busy machine
// that starves this thread for a moment leaves no gap. A new sound is
// written over the old in the server's buffer from a point just after where
// the server reads now (from a fresh timing update), starting with the old
// sound's next samples faded out, and silence over what is left of the old.
//
// Once the server has read the last audible sample and the sink has had the
// time to play it, the stream is corked (paused), so that the server may
// suspend the device. The next sound is written whole, lead-in silence
// included, while the stream is still corked and only then uncorked: the
// sink reads it only once it runs again, so a device that takes long to wake
// cuts nothing of it, without a guess at how long that takes.
class SoundPlayer::Connection {
public:
    explicit Connection(std::function<void(const QString&, bool)> report);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The sound of `points`; none: stop the one playing.
    void hand(std::optional<CurvePoints> points);

private:
    // All below run on the connection's thread.
    static void Wake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags, void* self);
    static void ContextChanged(pa_context* context, void* self);
    static void StreamChanged(pa_stream* stream, void* self);
    static void TimingUpdated(pa_stream* stream, int success, void* self);
    static void PlayedOutDue(pa_mainloop_api* api, pa_time_event* event, const timeval* due, void* self);
    static void PlayedOutAsked(pa_stream* stream, int success, void* self);
    void take(std::vector<float> samples);
    void connect();
    void openStream();
    // Plays `next_` once the server says where it reads.
    void askWhereTheServerReads();
    void writeOverTheOld(const pa_timing_info& timing);
    void askWhetherPlayedOut(pa_usec_t after);
    void corkOncePlayedOut(const pa_timing_info& timing);
    // Pauses or resumes the stream; false if the server was lost.
    bool cork(bool paused);
    void fail(int error);
    void disconnect();

    std::function<void(const QString&, bool)> report_;
    std::string name_;
    pa_mainloop* loop_;
    int wakeFd_;
    pa_io_event* wakeEvent_;

    std::mutex mutex_;
    bool handed_ = false;                     // under mutex_
    std::optional<CurvePoints> handedSound_;  // under mutex_; none: a stop
    bool quit_ = false;                       // under mutex_

    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::optional<std::vector<float>> next_;  // to play once the stream is open and the timing known
    bool askedTiming_ = false;
    std::vector<float> playing_;    // the last sound written
    std::int64_t playingFrom_ = 0;  // where it starts in the stream, in bytes
    std::int64_t heardUntil_ = 0;   // where the last audible sample ends in the stream, in bytes
    bool corked_ = false;
    bool corkWhenDue_ = false;  // the server has read all that is heard: cork when playedOutCheck_ is due
    pa_time_event* playedOutCheck_ = nullptr;
    bool reported_ = false;  // since a stream last opened
    std::thread thread_;
};

SoundPlayer::Connection::Connection(std::function<void(const QString&, bool)> report)
    : report_(std::move(report)), name_(QCoreApplication::applicationName().toStdString()), loop_(pa_mainloop_new()),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    wakeEvent_ = api->io_new(api, wakeFd_, PA_IO_EVENT_INPUT, &Connection::Wake, this);
    thread_ = std::thread([this] {
        pa_mainloop_run(loop_, nullptr);
        disconnect();
    });
}

SoundPlayer::Connection::~Connection()
{
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
    thread_.join();
    pa_mainloop_api* api = pa_mainloop_get_api(loop_);
    api->io_free(wakeEvent_);
    pa_mainloop_free(loop_);
    close(wakeFd_);
}

void SoundPlayer::Connection::hand(std::optional<CurvePoints> points)
{
    {
        const std::lock_guard lock(mutex_);
        handed_ = true;
        handedSound_ = std::move(points);
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void SoundPlayer::Connection::Wake(pa_mainloop_api* /*api*/, pa_io_event* /*event*/, int fd,
                                   pa_io_event_flags_t /*flags*/, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
    bool handed = false;
    std::optional<CurvePoints> points;
    bool quit = false;
    {
        const std::lock_guard lock(connection->mutex_);
        handed = std::exchange(connection->handed_, false);
        points.swap(connection->handedSound_);
        quit = connection->quit_;
    }
    if (quit)
        pa_mainloop_quit(connection->loop_, 0);
    else if (handed)
        connection->take(points ? CurveSound(*points) : std::vector<float>());
}

void SoundPlayer::Connection::take(std::vector<float> samples)
{
    const bool open = stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY;
    if (!open && samples.empty()) {
        next_.reset();
        return;
    }
    next_ = std::move(samples);
    if (open)
        askWhereTheServerReads();
    else if (!context_)
        connect();
}

void SoundPlayer::Connection::connect()
{
    context_ = pa_context_new(pa_mainloop_get_api(loop_), name_.c_str());
    pa_context_set_state_callback(context_, &Connection::ContextChanged, this);
    // A server is not started for a sound: without one, the sound is not heard.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail(pa_context_errno(context_));
}

void SoundPlayer::Connection::ContextChanged(pa_context* context, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        connection->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        connection->fail(pa_context_errno(context));
        break;
    default:
        break;
    }
}

void SoundPlayer::Connection::openStream()
{
    static constexpr pa_sample_spec kFormat{PA_SAMPLE_FLOAT32NE, kSoundRate, kChannels};
    stream_ = pa_stream_new(context_, "Graph sound", &kFormat, nullptr);
    pa_stream_set_state_callback(stream_, &Connection::StreamChanged, this);
    const pa_buffer_attr buffer{.maxlength = static_cast<std::uint32_t>(-1),
                                .tlength = static_cast<std::uint32_t>(BytesOf(kAheadSeconds)),
                                .prebuf = static_cast<std::uint32_t>(BytesOf(kStartSeconds)),
                                .minreq = static_cast<std::uint32_t>(-1),
                                .fragsize = static_cast<std::uint32_t>(-1)};
    // Corked until the first sound is written, as after every sound.
    corked_ = true;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        fail(pa_context_errno(context_));
}

void SoundPlayer::Connection::StreamChanged(pa_stream* stream, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        connection->reported_ = false;
        if (connection->next_)
            connection->askWhereTheServerReads();
        break;
    case PA_STREAM_FAILED:
        connection->fail(pa_context_errno(connection->context_));
        break;
    default:
        break;
    }
}

void SoundPlayer::Connection::askWhereTheServerReads()
{
    if (askedTiming_)
        return;  // the answer plays the latest sound
    pa_operation* asked = pa_stream_update_timing_info(stream_, &Connection::TimingUpdated, this);
    if (!asked) {
        fail(pa_context_errno(context_));
        return;
    }
    askedTiming_ = true;
    pa_operation_unref(asked);
}

void SoundPlayer::Connection::TimingUpdated(pa_stream* stream, int success, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    if (stream != connection->stream_)
        return;  // an answer for a stream closed since
    connection->askedTiming_ = false;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (!success || !timing) {
        connection->fail(pa_context_errno(connection->context_));
        return;
    }
    connection->writeOverTheOld(*timing);
}

void SoundPlayer::Connection::writeOverTheOld(const pa_timing_info& timing)
{
    if (!next_)
        return;
    // Where the server reads now: as it said, moved on by the time since, while it plays.
    const auto since = static_cast<std::int64_t>(pa_timeval_age(&timing.timestamp));
    const std::int64_t reading = timing.read_index + (timing.playing ? since * kBytesPerSecond / 1000000 : 0);
    std::int64_t cut = reading + BytesOf(kCutAfterSeconds);
    cut -= cut % kFrameBytes;

    if (next_->empty() && cut >= timing.write_index) {
        next_.reset();  // nothing plays to be stopped
        return;
    }
    std::vector<float> samples(static_cast<std::size_t>(BytesOf(kWakeSeconds)) / sizeof(float));
    std::int64_t from = timing.write_index;
    if (cut < timing.write_index) {
        samples.clear();
        from = cut;
        // The old sound's samples from the cut on, fading out.
        const std::int64_t first = (cut - playingFrom_) / static_cast<std::int64_t>(sizeof(float));
        const auto old = static_cast<std::int64_t>(playing_.size());
        const std::int64_t fade =
            first < 0 ? 0 : std::clamp<std::int64_t>(old - first, 0, BytesOf(kCutFadeSeconds) / sizeof(float));
        for (std::int64_t k = 0; k < fade; ++k)
            samples.push_back(playing_[first + k] * static_cast<float>(fade - k) / static_cast<float>(fade));
    }
    const std::int64_t soundFrom = from + static_cast<std::int64_t>(samples.size() * sizeof(float));
    samples.insert(samples.end(), next_->begin(), next_->end());
    // Silence over the rest of the old sound.
    const std::int64_t end = from + static_cast<std::int64_t>(samples.size() * sizeof(float));
    if (end < timing.write_index)
        samples.resize(samples.size() + static_cast<std::size_t>(timing.write_index - end) / sizeof(float));

    // Written before the stream resumes; `next_` is kept until then, so that a failure reports it.
    if (pa_stream_write(stream_, samples.data(), samples.size() * sizeof(float), nullptr, from, PA_SEEK_ABSOLUTE) < 0) {
        fail(pa_context_errno(context_));
        return;
    }
    if (corked_ && !cork(false))
        return;
    heardUntil_ = soundFrom + static_cast<std::int64_t>(next_->size() * sizeof(float));
    playing_ = std::move(*next_);
    playingFrom_ = soundFrom;
    next_.reset();
    corkWhenDue_ = false;
    askWhetherPlayedOut(static_cast<pa_usec_t>((heardUntil_ - reading) * 1000000 / kBytesPerSecond));
}

void SoundPlayer::Connection::askWhetherPlayedOut(pa_usec_t after)
{
    after = std::max(after, kLeastCheckUsec);
    if (playedOutCheck_)
        pa_context_rttime_restart(context_, playedOutCheck_, pa_rtclock_now() + after);
    else
        playedOutCheck_ = pa_context_rttime_new(context_, pa_rtclock_now() + after, &Connection::PlayedOutDue, this);
}

void SoundPlayer::Connection::PlayedOutDue(pa_mainloop_api* /*api*/, pa_time_event* /*event*/, const timeval* /*due*/,
                                           void* self)
{
    auto* connection = static_cast<Connection*>(self);
    if (connection->next_ || connection->corked_)
        return;  // a new sound's write asks again
    if (connection->corkWhenDue_) {
        connection->corkWhenDue_ = false;
        connection->cork(true);
        return;
    }
    pa_operation* asked = pa_stream_update_timing_info(connection->stream_, &Connection::PlayedOutAsked, self);
    if (!asked) {
        connection->fail(pa_context_errno(connection->context_));
        return;
    }
    pa_operation_unref(asked);
}

void SoundPlayer::Connection::PlayedOutAsked(pa_stream* stream, int success, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    if (stream != connection->stream_ || connection->next_ || connection->corked_)
        return;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream);
    if (!success || !timing) {
        connection->fail(pa_context_errno(connection->context_));
        return;
    }
    connection->corkOncePlayedOut(*timing);
}

// The sink plays what the server read after its own latency.
void SoundPlayer::Connection::corkOncePlayedOut(const pa_timing_info& timing)
{
    if (timing.read_index < heardUntil_) {
        askWhetherPlayedOut(static_cast<pa_usec_t>((heardUntil_ - timing.read_index) * 1000000 / kBytesPerSecond));
        return;
    }
    corkWhenDue_ = true;
    askWhetherPlayedOut(timing.sink_usec);
}

bool SoundPlayer::Connection::cork(bool paused)
{
    pa_operation* asked = pa_stream_cork(stream_, paused ? 1 : 0, nullptr, nullptr);
    if (!asked) {
        fail(pa_context_errno(context_));
        return false;
    }
    pa_operation_unref(asked);
    corked_ = paused;
    return true;
}

// Only a sound asked for and not heard is reported, not a server that went
// away while all was quiet: the next sound tries it again.
void SoundPlayer::Connection::fail(int error)
{
    const bool unheard = next_ && !next_->empty();
    disconnect();
    next_.reset();
    askedTiming_ = false;
    playing_.clear();
    if (unheard) {
        report_(QString::fromUtf8(pa_strerror(error)), !reported_);
        reported_ = true;
    }
}

void SoundPlayer::Connection::disconnect()
{
    if (playedOutCheck_) {
        pa_mainloop_api* api = pa_mainloop_get_api(loop_);
        api->time_free(playedOutCheck_);
        playedOutCheck_ = nullptr;
    }
    corked_ = false;
    corkWhenDue_ = false;
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
}

SoundPlayer::SoundPlayer()
    : connection_(
          std::make_unique<Connection>([this](const QString& reason, bool first) { emit unheard(reason, first); }))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(CurvePoints points, QObject* requester)
{
    requester_ = requester;
    connection_->hand(std::move(points));
}

void SoundPlayer::stop(QObject* requester)
{
    if (requester_ == requester)
        connection_->hand(std::nullopt);
}
