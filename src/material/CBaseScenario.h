// The part of an exercise scenario that every module of the package shares:
// the results record for the host, the task results of the open block, the
// summaries of the closed blocks, the outcome of the last progression check,
// and the work and pause times of the training.
#pragma once

#include <vector>

#include "engine/CWyniki.h"
#include "platform/DateTime.h"
#include "tarnilo/module.h"

namespace platform {
class Clock;
}
namespace tk {
class Panel;
}

class CBaseScenario {
public:
    /// A zero results record, no task results or blocks, then BaseReset.
    explicit CBaseScenario(platform::Clock& clock);
    virtual ~CBaseScenario() = default;
    CBaseScenario(const CBaseScenario&) = delete;
    CBaseScenario& operator=(const CBaseScenario&) = delete;

    /// Empties the task results and the closed blocks, starts the work time
    /// now, clears the pause total and the progression letter.
    void BaseReset();

    platform::Clock& GetClock() const { return clock; }

    /// The record delivered to the host.
    TRN_RESULTS results{};
    /// One record per judged task of the open block.
    std::vector<CWyniki> taskResults;
    /// One summary per block closed by the progression check.
    std::vector<TRN_RESULTS> closedBlocks;
    /// Outcome of the last progression check: 0 none yet, 'C', 'N' or 'P'.
    char progressionLetter = 0;
    /// When the training started (days).
    platform::TDateTime workStart = 0;
    /// Accumulated pause time (days).
    double pauseTotal = 0;
    /// The settings panel whose control states go to the host; set by
    /// ShowExerForm, not owned.
    tk::Panel* settingsPanel = nullptr;

    // --- results (engine) ---
    // --- end of results (engine) ---

protected:
    platform::Clock& clock;
};
