// The application's clock: the current date-time and a monotonic millisecond
// count for timers. Real, or virtual so that tests control time.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Current local date-time.
    virtual TDateTime Now() const = 0;
    /// Milliseconds on a monotonic scale; timers are scheduled on it.
    virtual int64_t TickMs() const = 0;
    /// Blocks the calling thread for the given time (a virtual clock just
    /// moves on by that much).
    virtual void Sleep(int64_t ms) = 0;
    /// True for a clock that moves only when told to.
    virtual bool IsVirtual() const = 0;

    /// Today's date (midnight).
    TDateTime Date() const;
    /// The time-of-day fraction of Now.
    TDateTime Time() const;
};

/// The system clock.
class RealClock final : public Clock {
public:
    TDateTime Now() const override;
    int64_t TickMs() const override;
    void Sleep(int64_t ms) override;
    bool IsVirtual() const override { return false; }
};

/// A clock that starts at a given date-time and moves only when told.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(TDateTime start);
    TDateTime Now() const override;
    int64_t TickMs() const override { return elapsedMs_; }
    void Sleep(int64_t ms) override { Advance(ms); }
    bool IsVirtual() const override { return true; }

    /// Moves the clock on; negative values are ignored.
    void Advance(int64_t ms);
    /// Moves the clock to a tick value not earlier than the current one.
    void AdvanceTo(int64_t tickMs);

private:
    TDateTime start_;
    int64_t elapsedMs_ = 0;
};

}  // namespace platform
