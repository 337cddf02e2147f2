// The results of a training: the task results of the open block, the block
// summaries with their scores, and their merge into the record for the host.
#include <algorithm>

#include "engine/CBaseAktualneCw.h"
#include "engine/MyTime.h"
#include "engine/ResetResults.h"
#include "material/CBaseScenario.h"
#include "platform/Clock.h"

void CBaseScenario::AddTaskResult(const CWyniki& result)
{
    taskResults.push_back(result);
}

CBaseScenario::AnswerCounts CBaseScenario::CountAnswers() const
{
    AnswerCounts counts;
    for (const CWyniki& r : taskResults) {
        if (r.answerCorrect) {
            ++counts.correct;
        } else {
            ++counts.incorrect;
        }
    }
    return counts;
}

TRN_RESULTS CBaseScenario::SummariseBlock() const
{
    TRN_RESULTS summary{};
    ResetResults(summary, clock.Now());
    if (taskResults.empty()) return summary;

    summary.LevelStart = taskResults.front().level;
    for (const CWyniki& r : taskResults) {
        summary.CzasPracy += r.reactionTime;
        summary.PauseTime += r.pauseTime;
        if (r.answerCorrect) {
            ++summary.Correct;
        } else {
            ++summary.Incorrect;
        }
        const auto seconds = static_cast<float>(engine::SecondsOf(r.reactionTime));
        if (r.answerCorrect && r.timeExpired == 0) summary.MeanReaction += seconds;
        if (r.timeExpired == 0) {
            summary.MinReaction = std::min(summary.MinReaction, seconds);
            summary.MaxReaction = std::max(summary.MaxReaction, seconds);
        }
        ++summary.Total;
        summary.Pauses += r.pauses;
        summary.Corrections += r.corrections;
        summary.SoundPlays += r.soundPlays;
        summary.TimeExp += r.timeExpired;
        summary.LevelStop = r.level;
    }
    // The sum covers the correct tasks, the divisor every task that did not
    // run out of time.
    if (summary.Total != summary.TimeExp) summary.MeanReaction /= static_cast<float>(summary.Total - summary.TimeExp);
    return summary;
}

void CBaseScenario::CloseBlock()
{
    if (taskResults.empty()) return;
    TRN_RESULTS summary = SummariseBlock();
    if (summary.Total > 0) {
        // Single precision throughout, as the score has always been computed.
        const auto total = static_cast<float>(summary.Total);
        const float c = static_cast<float>(summary.Correct) / total;
        const float k = static_cast<float>(summary.Corrections) / total * 0.2f;
        const float t = static_cast<float>(summary.TimeExp) / total * 0.8f;
        summary.Score = (c - 0.5f) / (k + 1.0f + t) * 200.0f;
    }
    closedBlocks.push_back(summary);
    taskResults.clear();
}

void CBaseScenario::FinaliseResults(std::string controlStateText)
{
    // The two time fields are set from the scenario's own totals below.
    for (const TRN_RESULTS& block : closedBlocks) {
        results.LevelStart = std::min(results.LevelStart, block.LevelStart);
        results.LevelStop = block.LevelStop;
        results.Correct += block.Correct;
        results.Incorrect += block.Incorrect;
        results.Total += block.Total;
        results.TimeExp += block.TimeExp;
        results.Pauses += block.Pauses;
        results.SoundPlays += block.SoundPlays;
        results.Corrections += block.Corrections;
        results.Score += block.Score;
        results.MeanReaction += block.MeanReaction;
        results.MinReaction = std::min(results.MinReaction, block.MinReaction);
        results.MaxReaction = std::max(results.MaxReaction, block.MaxReaction);
        // After every merge: blocks without a timed reaction so far leave the
        // minimum at 1, and later blocks can no longer raise it.
        if (results.MinReaction > results.MaxReaction) results.MinReaction = 1.0f;
    }
    if (!closedBlocks.empty()) {
        const auto blocks = static_cast<float>(closedBlocks.size());
        results.Score /= blocks;
        results.MeanReaction /= blocks;
    }
    results.PauseTime = pauseTotal;
    results.CzasPracy = clock.Now() - workStart;
    propsText = std::move(controlStateText);
    results.Props = propsText.empty() ? nullptr : propsText.c_str();
    closedBlocks.clear();
}

void CBaseScenario::AddPause(double duration)
{
    pauseTotal += duration;
    if (CBaseAktualneCw* task = CurrentBaseTask()) task->AddTaskPause(duration);
}
