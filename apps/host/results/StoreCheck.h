// The whole check of a store (every page of a file read, then the day's
// backup of a sound file) on a thread of its own with a store (a connection)
// of its own, so that a program shows its window without waiting for it.
// Stores of the same file follow its verdict (ResultsStore::FollowCheck): a
// write waits for it, and damage it finds makes them damaged too.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "results/ResultsStore.h"

namespace host {

class StoreCheck {
public:
    using StoreFactory = std::function<std::unique_ptr<ResultsStore>()>;

    explicit StoreCheck(StoreFactory makeStore);
    /// Waits for a check under way.
    ~StoreCheck();
    StoreCheck(const StoreCheck&) = delete;
    StoreCheck& operator=(const StoreCheck&) = delete;

    /// Runs the check on its thread; once only.
    void Start();
    /// Runs the check on the caller's thread; once only.
    void RunHere();
    bool Started() const;
    bool Done() const;
    /// Waits for the verdict; runs the check here when it was not started.
    void Wait();
    /// Waits for the verdict up to `limit`; whether it has come.
    bool WaitFor(std::chrono::milliseconds limit) const;
    bool FoundDamage() const;
    /// Why the store is damaged, in English.
    std::string Why() const;

private:
    void Check();

    StoreFactory makeStore_;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    bool started_ = false, finished_ = false, damaged_ = false;
    std::string why_;
    std::thread thread_;
};

}  // namespace host
