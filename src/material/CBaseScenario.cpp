// The shared part of an exercise scenario: construction and the base reset.
#include "material/CBaseScenario.h"

#include "platform/Clock.h"

CBaseScenario::CBaseScenario(platform::Clock& clock) : clock(clock)
{
    BaseReset();
}

void CBaseScenario::BaseReset()
{
    taskResults.clear();
    closedBlocks.clear();
    workStart = clock.Now();
    pauseTotal = 0;
    progressionLetter = 0;
}
