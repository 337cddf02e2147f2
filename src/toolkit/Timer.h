// A timer: runs OnTimer every Interval milliseconds of the application's clock
// while enabled. After a handler returns, the next run is Interval from then,
// so a handler that blocks (a sound played with waiting) delays the timer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/Component.h"

namespace tk {

class Timer : public Component {
public:
    explicit Timer(Component& owner);
    ~Timer() override;

    int Interval() const { return interval_; }
    /// Restarts the countdown when enabled and the interval changed. A timer
    /// with an interval of 0 (or less) never runs.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    /// Enabling a disabled timer starts a fresh countdown of Interval;
    /// enabling an enabled one changes nothing.
    void SetEnabled(bool v);

    std::function<void(Timer& sender)> OnTimer;

    /// The tick at which it runs next (meaningful while enabled).
    int64_t Deadline() const { return deadline_; }
    /// Runs the handler and schedules the next run (called by the queue).
    void Fire();

private:
    /// Puts the timer in the queue with a fresh countdown, or takes it out.
    void Schedule();

    int interval_ = 1000;
    bool enabled_ = true;
    int64_t deadline_ = 0;
    uint64_t serial_ = 0;  // order among timers with the same deadline
    bool firing_ = false;  // its handler runs (a nested loop must not fire it again)
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
    friend class TimerQueue;
};

}  // namespace tk
