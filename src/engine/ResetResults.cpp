// The reset of the training-results record.
#include "engine/ResetResults.h"

// Starts sums at zero and minimums high, so merging blocks needs no special first case.
void ResetResults(TRN_RESULTS& results, platform::TDateTime now)
{
    results.StartTime = now;
    results.CzasPracy = 0;
    results.PauseTime = 0;
    // FinaliseResults takes std::min with this, so 100 gives way to a block that started at level
    // 3.
    results.LevelStart = 100;
    results.LevelStop = 0;
    results.Correct = 0;
    results.Incorrect = 0;
    results.Total = 0;
    results.TimeExp = 0;
    results.Pauses = 0;
    results.SoundPlays = 0;
    results.Corrections = 0;
    results.Score = 0;
    results.MinReaction = 60.0f;
    results.MaxReaction = 0;
    results.MeanReaction = 0;
    results.Script = nullptr;
    results.Props = nullptr;
}
