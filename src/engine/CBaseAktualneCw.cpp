// The shared part of the current task: its reset.
#include "engine/CBaseAktualneCw.h"

void CBaseAktualneCw::BaseReset(platform::TDateTime timeOfDay)
{
    state = 0;
    pauseCount = 0;
    savedState = 0;
    savedCountdown = 0;
    taskStart = timeOfDay;
    taskPauseTime = 0;
}
