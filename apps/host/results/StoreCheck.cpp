// The whole check of a store, off the caller's thread.
#include "results/StoreCheck.h"

namespace host {

// Builds a store through the factory, opens and checks it, and publishes one verdict under mutex_.
// Start and RunHere claim the same started_ flag, so Check runs at most once, on whichever thread
// came first. Until finished_ is set, FoundDamage and Why answer false and empty.
StoreCheck::StoreCheck(StoreFactory makeStore) : makeStore_(std::move(makeStore)) {}

StoreCheck::~StoreCheck()
{
    if (thread_.joinable()) thread_.join();
}

void StoreCheck::Start()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (started_) return;
        started_ = true;
    }
    thread_ = std::thread([this] { Check(); });
}

void StoreCheck::RunHere()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (started_) return;
        started_ = true;
    }
    // Check locks mutex_ itself, and a std::mutex is not recursive, so the guard above must be
    // gone by now.
    Check();
}

void StoreCheck::Check()
{
    bool damaged = false;
    std::string why;
    if (std::unique_ptr<ResultsStore> store = makeStore_()) {
        // A store that cannot be opened now is told of by the program's own
        // store; only damage is this check's to find.
        store->Open();
        damaged = store->Problem() == StoreProblem::Damaged || !store->CheckWhole();
        if (damaged) why = store->LastError();
    }
    {
        // All three change under one lock, so a waiter that sees finished_ also reads the final
        // verdict.
        std::lock_guard<std::mutex> guard(mutex_);
        finished_ = true;
        damaged_ = damaged;
        why_ = why;
    }
    done_.notify_all();
}

bool StoreCheck::Started() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return started_;
}

bool StoreCheck::Done() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return finished_;
}

void StoreCheck::Wait()
{
    RunHere();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return finished_; });
}

bool StoreCheck::WaitFor(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Starts nothing itself: with no check begun, this runs out the limit and answers false.
    return done_.wait_for(lock, limit, [this] { return finished_; });
}

bool StoreCheck::FoundDamage() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return damaged_;
}

std::string StoreCheck::Why() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return why_;
}

}  // namespace host
