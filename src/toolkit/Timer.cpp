// Timers on the application's clock: a countdown of Interval from enabling,
// and after each run a new countdown from the moment the handler returned.
#include "toolkit/Timer.h"

#include "toolkit/Application.h"

namespace tk {

Timer::Timer(Component& owner) : Component(owner, ComponentKind::Timer)
{
    Schedule();
}

Timer::~Timer()
{
    *alive_ = false;
    App().Timers().Remove(*this);
}

void Timer::SetInterval(int ms)
{
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    Schedule();
}

void Timer::SetEnabled(bool v)
{
    if (v == enabled_) {
        return;
    }
    enabled_ = v;
    Schedule();
}

void Timer::Schedule()
{
    TimerQueue& queue = App().Timers();
    queue.Remove(*this);
    if (enabled_ && interval_ > 0) {
        deadline_ = App().Clock().TickMs() + interval_;
        serial_ = queue.NextSerial();
        queue.Add(*this);
    }
}

void Timer::Fire()
{
    if (!enabled_ || firing_) {
        return;
    }
    std::shared_ptr<bool> alive = alive_;
    const int64_t deadlineBefore = deadline_;
    firing_ = true;
    {
        Application::HandlerScope scope(App());
        if (OnTimer) {
            auto handler = OnTimer;
            handler(*this);
        }
        if (!*alive) {
            return;  // destroyed by its own handler
        }
        firing_ = false;
    }
    if (!*alive) {
        return;  // freed when the handler's deferred frees ran
    }
    // The next run counts from now: a handler that blocked (a sound played
    // with waiting) pushes it back. A handler that restarted the timer
    // (disable, enable, new interval) has already set the new countdown.
    if (enabled_ && interval_ > 0 && deadline_ == deadlineBefore) {
        deadline_ = App().Clock().TickMs() + interval_;
    }
}

}  // namespace tk
