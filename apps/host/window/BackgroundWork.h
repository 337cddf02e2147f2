// Work that may take a moment (a photo read and scaled, a recording made
// from the microphone's samples, an association spoken) done on a thread of
// its own, so that the window stays responsive meanwhile; its result is
// handed on the window's thread, where a timer of the application looks for
// it. One piece of work at a time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "toolkit/Timer.h"

namespace host {

template <class Result>
class BackgroundWork {
public:
    static constexpr int kLookMs = 15;

    explicit BackgroundWork(tk::Component& owner) : timer_(owner.Make<tk::Timer>())
    {
        timer_->SetInterval(kLookMs);
        timer_->SetEnabled(false);
        timer_->OnTimer = [this](tk::Timer&) {
            if (Ready()) Finish();
        };
    }
    /// Waits for work under way (bounded: every piece of work is).
    ~BackgroundWork()
    {
        if (thread_.joinable()) thread_.join();
    }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    /// Starts `work` (which must touch nothing the window uses); `done`
    /// gets its result on the window's thread. False while work is under way.
    bool Start(std::function<Result()> work, std::function<void(Result)> done)
    {
        if (Busy()) return false;
        done_ = std::move(done);
        state_ = std::make_shared<State>();
        thread_ = std::thread([state = state_, work = std::move(work)] {
            Result result = work();
            const std::lock_guard lock(state->mutex);
            state->result.emplace(std::move(result));
            state->ready.notify_all();
        });
        timer_->SetEnabled(true);
        return true;
    }
    bool Busy() const { return state_ != nullptr; }
    /// Waits for the work under way and hands on its result; false after
    /// `limit`. For tests, which drive no frames.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(30))
    {
        if (!state_) return true;
        {
            std::unique_lock lock(state_->mutex);
            if (!state_->ready.wait_for(lock, limit, [this] { return state_->result.has_value(); })) return false;
        }
        Finish();
        return true;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result> result;
    };

    bool Ready() const
    {
        if (!state_) return false;
        const std::lock_guard lock(state_->mutex);
        return state_->result.has_value();
    }
    void Finish()
    {
        timer_->SetEnabled(false);
        thread_.join();
        Result result = std::move(*state_->result);
        state_.reset();
        auto done = std::move(done_);
        done_ = nullptr;
        if (done) done(std::move(result));
    }

    tk::Timer* timer_;
    std::shared_ptr<State> state_;  // while work is under way
    std::thread thread_;
    std::function<void(Result)> done_;
};

}  // namespace host
