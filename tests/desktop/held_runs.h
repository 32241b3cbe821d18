#pragma once

#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "desktop/latest_run.h"

// A window's computations made as slow as a test wants: each run waits,
// before it computes, until the test lets the runs go. Released at the end
// at the latest, so that no thread waits past the test.
template <class Result> class HeldRuns {
public:
    HeldRuns() = default;
    HeldRuns(const HeldRuns&) = delete;
    HeldRuns& operator=(const HeldRuns&) = delete;
    ~HeldRuns() { release(); }

    // Where the window's runs are done: on the global pool, held.
    typename LatestRun<Result>::Start start() const
    {
        return [state = state_](typename LatestRun<Result>::Work work) {
            return QtConcurrent::run([state, work = std::move(work)] {
                state->enter();
                return work();
            });
        };
    }

    // The runs that have begun so far.
    int started() const
    {
        const std::lock_guard lock(state_->mutex);
        return state_->started;
    }

    // Every run, held or to come, computes at once.
    void release()
    {
        {
            const std::lock_guard lock(state_->mutex);
            state_->open = true;
        }
        state_->opened.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        int started = 0;

        void enter()
        {
            std::unique_lock lock(mutex);
            ++started;
            opened.wait(lock, [this] { return open; });
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Whether the event loop runs a timer due now, within a bound: a window
// whose runs are held still answers.
inline bool EventLoopAnswers(QObject* context)
{
    bool answered = false;
    QTimer::singleShot(0, context, [&answered] { answered = true; });
    return QTest::qWaitFor([&answered] { return answered; }, 5000);
}
