// The result of one task, taken from the current task when it is recorded.
#include "engine/CWyniki.h"

#include <algorithm>

#include "engine/CAktualneCw.h"
#include "engine/MyTime.h"

// Freezes the state of a finished task into a value record, turning its start time and pauses into
// a net reaction time.
CWyniki CWyniki::FromTask(const CAktualneCw& task, int32_t liczbaPoprawek, int32_t poziom, platform::TDateTime now)
{
    CWyniki result;
    result.pauses = task.pauseCount;
    result.corrections = std::min(task.correctionsUsed, liczbaPoprawek);
    result.pauseTime = task.taskPauseTime;
    result.reactionTime = now - task.taskStart - task.taskPauseTime;
    // SecondsOf drops milliseconds, so 0.9 s counts as 0 and becomes 1 s, while 1.9 s stays.
    if (engine::SecondsOf(result.reactionTime) <= 0) result.reactionTime = engine::SecondsToTime(1);
    result.answerCorrect = task.answerCorrect;
    result.timeExpired = task.timeExpired;
    result.level = poziom + 1;
    result.soundPlays = task.soundPlays;
    return result;
}
