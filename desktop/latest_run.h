#pragma once

#include <QFutureWatcher>
#include <QtConcurrent>
#include <functional>
#include <optional>
#include <utility>

// A window's computation of its newest figures, away from the window, so
// that the window never waits on statistics. One runs at a time; figures
// that come while it runs wait for it, the newest in place of any older, and
// its result is not shown. A computation cannot be stopped halfway, so one
// that runs long holds one thread, however many figures come meanwhile.
template <class Result> class LatestRun {
public:
    using Work = std::function<Result()>;
    // Where the work is done: on the global thread pool, or as a test has it.
    using Start = std::function<QFuture<Result>(Work)>;

    static QFuture<Result> RunConcurrently(Work work) { return QtConcurrent::run(std::move(work)); }

    // `show` takes the result of the newest work, in the window's thread.
    explicit LatestRun(std::function<void(const Result&)> show, Start start = RunConcurrently)
        : show_(std::move(show)), start_(std::move(start))
    {
        QObject::connect(&watcher_, &QFutureWatcher<Result>::finished, &watcher_, [this] { finished(); });
    }
    LatestRun(const LatestRun&) = delete;
    LatestRun& operator=(const LatestRun&) = delete;

    // Runs `work` now or once the run under way is over; its result is shown
    // unless newer work, or a drop, comes first.
    void run(Work work)
    {
        if (!busy_)
            return begin(std::move(work));
        waiting_ = std::move(work);
        showRunning_ = false;
    }

    // Nothing asked for so far is shown.
    void drop()
    {
        waiting_.reset();
        showRunning_ = false;
    }

    // A result is still to be shown.
    bool pending() const { return showRunning_ || waiting_.has_value(); }

private:
    void begin(Work work)
    {
        busy_ = true;
        showRunning_ = true;
        watcher_.setFuture(start_(std::move(work)));
    }

    void finished()
    {
        busy_ = false;
        if (waiting_) {
            Work next = std::move(*waiting_);
            waiting_.reset();
            return begin(std::move(next));
        }
        if (!showRunning_)
            return;
        showRunning_ = false;
        show_(watcher_.result());
    }

    std::function<void(const Result&)> show_;
    Start start_;
    QFutureWatcher<Result> watcher_;
    bool busy_ = false;
    bool showRunning_ = false;
    std::optional<Work> waiting_;
};
