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

namespace {

constexpr int kChannels = 2;
// A sound cut short by the next fades out over this time, so that it does not click.
constexpr double kCutFadeSeconds = 0.005;
// What the server holds ahead of the speaker: a new sound follows the one
// playing after at most this time.
constexpr double kAheadSeconds = 0.03;
// Playback starts as soon as this much is written, so that no tail waits unplayed.
constexpr double kStartSeconds = 0.005;

std::uint32_t BytesOf(double seconds)
{
    return static_cast<std::uint32_t>(seconds * kSoundRate) * kChannels * sizeof(float);
}

}  // namespace

// The connection's own thread runs a PulseAudio main loop; the caller's
// thread reaches it only through a request under a mutex and a wake-up on an
// eventfd that the loop watches, and so never waits on the server.
class SoundPlayer::Connection {
public:
    explicit Connection(std::function<void(const QString&, bool)> report);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // An empty sound stops the one playing.
    void hand(std::vector<float> samples);

private:
    // All below run on the connection's thread.
    static void Wake(pa_mainloop_api* api, pa_io_event* event, int fd, pa_io_event_flags_t flags, void* self);
    static void ContextChanged(pa_context* context, void* self);
    static void StreamChanged(pa_stream* stream, void* self);
    static void StreamWants(pa_stream* stream, std::size_t bytes, void* self);
    void take(std::vector<float> samples);
    void connect();
    void openStream();
    // Fades out what is left of the sound playing, then plays `samples`.
    void replace(std::vector<float> samples);
    void feed();
    void fail(int error);
    void disconnect();

    std::function<void(const QString&, bool)> report_;
    std::string name_;
    pa_mainloop* loop_;
    int wakeFd_;
    pa_io_event* wakeEvent_;

    std::mutex mutex_;
    std::optional<std::vector<float>> handed_;  // under mutex_
    bool quit_ = false;                         // under mutex_

    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> playing_;
    std::size_t written_ = 0;                    // samples of playing_ given to the server
    std::optional<std::vector<float>> waiting_;  // for the stream to open
    bool reported_ = false;                      // since a stream last opened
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

void SoundPlayer::Connection::hand(std::vector<float> samples)
{
    {
        const std::lock_guard lock(mutex_);
        handed_ = std::move(samples);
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
    std::optional<std::vector<float>> handed;
    bool quit = false;
    {
        const std::lock_guard lock(connection->mutex_);
        handed.swap(connection->handed_);
        quit = connection->quit_;
    }
    if (quit)
        pa_mainloop_quit(connection->loop_, 0);
    else if (handed)
        connection->take(std::move(*handed));
}

void SoundPlayer::Connection::take(std::vector<float> samples)
{
    if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY) {
        replace(std::move(samples));
        return;
    }
    if (samples.empty()) {
        waiting_.reset();
        return;
    }
    waiting_ = std::move(samples);
    if (!context_)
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
    pa_stream_set_write_callback(stream_, &Connection::StreamWants, this);
    const pa_buffer_attr buffer{.maxlength = static_cast<std::uint32_t>(-1),
                                .tlength = BytesOf(kAheadSeconds),
                                .prebuf = BytesOf(kStartSeconds),
                                .minreq = static_cast<std::uint32_t>(-1),
                                .fragsize = static_cast<std::uint32_t>(-1)};
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        fail(pa_context_errno(context_));
}

void SoundPlayer::Connection::StreamChanged(pa_stream* stream, void* self)
{
    auto* connection = static_cast<Connection*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        connection->reported_ = false;
        if (connection->waiting_) {
            connection->replace(std::move(*connection->waiting_));
            connection->waiting_.reset();
        }
        break;
    case PA_STREAM_FAILED:
        connection->fail(pa_context_errno(connection->context_));
        break;
    default:
        break;
    }
}

void SoundPlayer::Connection::StreamWants(pa_stream* /*stream*/, std::size_t /*bytes*/, void* self)
{
    static_cast<Connection*>(self)->feed();
}

void SoundPlayer::Connection::replace(std::vector<float> samples)
{
    const std::size_t fade = std::min(playing_.size() - written_, BytesOf(kCutFadeSeconds) / sizeof(float));
    std::vector<float> next(playing_.begin() + static_cast<std::ptrdiff_t>(written_),
                            playing_.begin() + static_cast<std::ptrdiff_t>(written_ + fade));
    for (std::size_t k = 0; k < next.size(); ++k)
        next[k] *= static_cast<float>(next.size() - k) / static_cast<float>(next.size());
    next.insert(next.end(), samples.begin(), samples.end());
    playing_ = std::move(next);
    written_ = 0;
    feed();
}

void SoundPlayer::Connection::feed()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    const std::size_t writable = pa_stream_writable_size(stream_);
    if (writable == static_cast<std::size_t>(-1))
        return;
    constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
    std::size_t bytes = std::min(writable, (playing_.size() - written_) * sizeof(float));
    bytes -= bytes % kFrameBytes;
    if (bytes == 0)
        return;
    if (pa_stream_write(stream_, playing_.data() + written_, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0)
        written_ += bytes / sizeof(float);
}

// Only a sound asked for and not heard is reported, not a server that went
// away while all was quiet: the next sound tries it again.
void SoundPlayer::Connection::fail(int error)
{
    const bool unheard = waiting_ || written_ < playing_.size();
    disconnect();
    waiting_.reset();
    playing_.clear();
    written_ = 0;
    if (unheard) {
        report_(QString::fromUtf8(pa_strerror(error)), !reported_);
        reported_ = true;
    }
}

void SoundPlayer::Connection::disconnect()
{
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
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

void SoundPlayer::play(std::vector<float> samples, QObject* requester)
{
    requester_ = requester;
    connection_->hand(std::move(samples));
}

void SoundPlayer::stop(QObject* requester)
{
    if (requester_ == requester)
        connection_->hand({});
}
