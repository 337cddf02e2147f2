// The result of one judged task, kept in the open block of the scenario.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class CAktualneCw;

struct CWyniki {
    /// The record of a task that ends at the given date-time: corrections
    /// capped at `liczbaPoprawek`, reaction time from the task's start less
    /// its pauses and at least one second, `level` = poziom + 1.
    static CWyniki FromTask(const CAktualneCw& task, int32_t liczbaPoprawek, int32_t poziom, platform::TDateTime now);

    int32_t pauses = 0;
    int32_t corrections = 0;
    /// Pause time during the task (days).
    double pauseTime = 0;
    /// Reaction time (days), at least one second.
    double reactionTime = 0;
    bool answerCorrect = false;
    /// 1 when the reaction time ran out.
    int32_t timeExpired = 0;
    /// Level number (Poziom + 1) when the task was recorded.
    int32_t level = 0;
    int32_t soundPlays = 0;
};
