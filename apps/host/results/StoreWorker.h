// The window's results store on a thread of its own, with a store (a
// connection) of that thread's own, so that a store that is slow or does
// not answer never holds the window. The window hands it requests: each
// runs on the worker with the store and gives back what the window then does
// with the answer, which the window runs on its own thread when it takes the
// answers (every frame while some are awaited). Requests run one at a time,
// in the order they were made, and so do their answers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "results/ResultsStore.h"

namespace host {

class StoreWorker {
public:
    using StoreFactory = std::function<std::unique_ptr<ResultsStore>()>;
    /// What the window does with an answer, on the window's thread.
    using Answer = std::function<void()>;
    /// Runs on the worker's thread with its store; must touch nothing but
    /// the store and what it holds itself.
    using Request = std::function<Answer(ResultsStore& store)>;

    /// `makeStore` is called on the worker's thread, which alone then uses
    /// that store.
    explicit StoreWorker(StoreFactory makeStore);
    /// Waits for the request under way (a server's store gives up within
    /// its deadline), drops the others and closes the store on its thread.
    ~StoreWorker();
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    /// Queues a request made at `tickMs` (the application's clock).
    void Ask(Request request, int64_t tickMs);
    /// Runs the answers that have come, in order; how many ran.
    size_t TakeAnswers();
    /// Whether a request has not been answered yet (asked or under way).
    bool Waiting() const;
    /// Whether a request was made whose answer has not been taken yet.
    bool Outstanding() const;
    /// When the oldest request not answered yet was made.
    std::optional<int64_t> OldestWaitingTick() const;
    /// Waits until every request made so far is answered; false after
    /// `limit`. For tests, which then take the answers.
    bool WaitUntilAnswered(std::chrono::milliseconds limit) const;
    /// Waits until every request made so far is answered and the store has
    /// then given back what its reads held; false after `limit`. For tests.
    bool WaitUntilRested(std::chrono::milliseconds limit) const;

private:
    void Run();

    struct Asked {
        Request request;
        int64_t tickMs = 0;
    };

    StoreFactory makeStore_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Asked> asked_;  // not yet answered, the first perhaps under way
    std::deque<Answer> answers_;
    size_t taken_ = 0, made_ = 0;  // answers taken, requests made
    size_t restedAfter_ = 0;       // requests made when the store last gave its memory back
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace host
