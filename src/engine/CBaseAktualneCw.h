// The part of the task on the screen that every module of the package
// shares: its state number, pauses, and the times it started and paused.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class CBaseAktualneCw {
public:
    /// Adds a duration (days) to the task's pause time only.
    void AddTaskPause(double duration) { taskPauseTime += duration; }

    /// The task's screen state number.
    int32_t state = 0;
    /// Pauses taken during the task.
    int32_t pauseCount = 0;
    /// The state and countdown to return to when a pause ends.
    int32_t savedState = 0;
    int32_t savedCountdown = 0;
    /// Date-time at which the task, or its latest correction attempt,
    /// started. A whole date-time, not a time of day, so that a task that
    /// runs across midnight keeps its reaction time and its limit.
    platform::TDateTime taskStart = 0;
    /// Pause time accumulated during the task (days).
    double taskPauseTime = 0;

protected:
    /// Counters 0, the task starting at the given date-time, no pause time.
    void BaseReset(platform::TDateTime now);
};
