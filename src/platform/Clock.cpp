// The real clock (system time, monotonic ticks, sleeping) and the virtual
// clock that tests move by hand.
#include "platform/Clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace platform {

TDateTime Clock::Date() const
{
    const DateParts d = DecodeDate(Now());
    return EncodeDate(d.year, d.month, d.day);
}

TDateTime Clock::Time() const
{
    const TimeParts t = DecodeTime(Now());
    return EncodeTime(t.hour, t.minute, t.second, t.millisecond);
}

TDateTime RealClock::Now() const
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

int64_t RealClock::TickMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void RealClock::Sleep(int64_t ms)
{
    if (ms <= 0) {
        return;
    }
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
    // A signal may wake the thread early; sleep on for the rest.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

VirtualClock::VirtualClock(TDateTime start) : start_(start) {}

TDateTime VirtualClock::Now() const
{
    return start_ + static_cast<double>(elapsedMs_) / MsPerDay;
}

void VirtualClock::Advance(int64_t ms)
{
    if (ms > 0) {
        elapsedMs_ += ms;
    }
}

void VirtualClock::AdvanceTo(int64_t tickMs)
{
    if (tickMs > elapsedMs_) {
        elapsedMs_ = tickMs;
    }
}

}  // namespace platform
