// One training's results as the host keeps them: a copy of every field of the
// module's results record, its texts converted to UTF-8, so that it outlives
// the callback.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarnilo/module.h"

namespace host {

struct TrainingRecord {
    double StartTime = 0;
    double CzasPracy = 0;
    double PauseTime = 0;
    int32_t HostValue1 = 0;
    int32_t HostValue2 = 0;
    int32_t LevelStart = 0;
    int32_t LevelStop = 0;
    int32_t Correct = 0;
    int32_t Incorrect = 0;
    int32_t Total = 0;
    int32_t TimeExp = 0;
    int32_t Pauses = 0;
    int32_t SoundPlays = 0;
    int32_t Corrections = 0;
    float Score = 0;
    float MinReaction = 0;
    float MaxReaction = 0;
    float MeanReaction = 0;
    std::string Script;  // UTF-8
    std::string Props;   // UTF-8
    double Percent = 0;
    int UsrBreak = 0;

    /// Copies the record; the CP1250 texts become UTF-8.
    static TrainingRecord FromResults(const TRN_RESULTS& results);
    /// The "results" output line: every field by its name.
    std::string ToJson() const;
};

/// The field names of the results record, in record order.
const std::vector<std::string>& ResultFieldNames();
/// The value of one field as text (numbers as JSON writes them), for CSV.
std::string FieldText(const TrainingRecord& record, const std::string& name);

}  // namespace host
