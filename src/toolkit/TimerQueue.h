// The application's enabled timers, in deadline order.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tk {

class Timer;

class TimerQueue {
public:
    void Add(Timer& timer);
    void Remove(Timer& timer);
    /// The earliest deadline of an enabled timer.
    std::optional<int64_t> NextDeadline() const;
    /// Fires the one timer that is due at `nowMs` with the earliest deadline
    /// (ties: the one enabled first). True when one fired.
    bool FireOneDue(int64_t nowMs);
    size_t Count() const { return timers_.size(); }
    uint64_t NextSerial() { return ++serial_; }

private:
    std::vector<Timer*> timers_;
    uint64_t serial_ = 0;
};

}  // namespace tk
