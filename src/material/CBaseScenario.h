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
    /// Answers of the open block: records judged correct and the others.
    struct AnswerCounts {
        int32_t correct = 0;
        int32_t incorrect = 0;
    };
    /// Which index a progression check moves.
    enum class ProgressTarget { Poziom, Zestaw };

    /// Appends a copy of the task's result to the open block.
    void AddTaskResult(const CWyniki& result);
    AnswerCounts CountAnswers() const;
    /// The summary of the open block, without score; the block stays open.
    TRN_RESULTS SummariseBlock() const;
    /// Appends the summary of the open block with its score to the closed
    /// blocks and empties the open block; nothing when it is empty.
    void CloseBlock();
    /// Merges the closed blocks into `results`, sets its working and pause
    /// times and its `Props` text (the control states of the settings
    /// panel, kept here while the record is delivered), and empties the
    /// closed blocks.
    void FinaliseResults(std::string controlStateText = {});
    /// Adds a pause (days) to the pause total and to the current task.
    void AddPause(double duration);
    /// The current task, when the scenario has one.
    virtual class CBaseAktualneCw* CurrentBaseTask() { return nullptr; }
    /// The progression check: closes the block and moves the chosen index
    /// of the settings up or down by the share of correct answers; false
    /// when it would leave 0 to count - 1.
    bool Progress(int32_t count, class CBaseProperties& settings, ProgressTarget target);

    /// The text `results.Props` points at.
    std::string propsText;
    // --- end of results (engine) ---

protected:
    platform::Clock& clock;
};
