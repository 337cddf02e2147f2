// The reset of the training-results record, at the start of every training
// and for every block summary.
#pragma once

#include "platform/DateTime.h"
#include "tarnilo/module.h"

/// Start time `now`, no working or pause time, level start 100, every count
/// and the score 0, minimum reaction 60, maximum and mean 0, both texts
/// empty. The host's two values, `Percent` and `UsrBreak` are left alone.
void ResetResults(TRN_RESULTS& results, platform::TDateTime now);
