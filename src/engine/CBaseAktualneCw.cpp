// The shared part of the current task: its reset.
#include "engine/CBaseAktualneCw.h"

void CBaseAktualneCw::BaseReset(platform::TDateTime now)
{
    state = 0;
    pauseCount = 0;
    savedState = 0;
    savedCountdown = 0;
    taskStart = now;
    taskPauseTime = 0;
}
