// The window's store on a thread of its own.
#include "results/StoreWorker.h"

#include <malloc.h>

namespace host {

StoreWorker::StoreWorker(StoreFactory makeStore) : makeStore_(std::move(makeStore))
{
    thread_ = std::thread([this] { Run(); });
}

StoreWorker::~StoreWorker()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void StoreWorker::Ask(Request request, int64_t tickMs)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        asked_.push_back({std::move(request), tickMs});
        ++made_;
    }
    changed_.notify_all();
}

void StoreWorker::Run()
{
    std::unique_ptr<ResultsStore> store = makeStore_();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !asked_.empty(); });
        if (stop_) break;
        Request request = asked_.front().request;
        lock.unlock();
        Answer answer = store ? request(*store) : Answer();
        lock.lock();
        asked_.pop_front();
        answers_.push_back(std::move(answer));
        changed_.notify_all();
        if (asked_.empty() && store) {
            // Nothing more to do: the window rests, and what its reads
            // brought into the connection's cache is given back, to the
            // system too (freed memory otherwise stays with the thread's
            // allocator arena).
            const size_t answered = made_;
            lock.unlock();
            store->ReleaseMemory();
            malloc_trim(0);
            lock.lock();
            restedAfter_ = answered;
            changed_.notify_all();
        }
    }
    lock.unlock();
    // The connection is closed on the thread that used it.
    store.reset();
}

size_t StoreWorker::TakeAnswers()
{
    std::deque<Answer> ready;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        ready.swap(answers_);
        taken_ += ready.size();
    }
    for (Answer& answer : ready) {
        if (answer) answer();
    }
    return ready.size();
}

bool StoreWorker::Waiting() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return !asked_.empty();
}

bool StoreWorker::Outstanding() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return taken_ != made_;
}

std::optional<int64_t> StoreWorker::OldestWaitingTick() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (asked_.empty()) return std::nullopt;
    return asked_.front().tickMs;
}

bool StoreWorker::WaitUntilAnswered(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return asked_.empty(); });
}

bool StoreWorker::WaitUntilRested(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return asked_.empty() && restedAfter_ == made_; });
}

}  // namespace host
