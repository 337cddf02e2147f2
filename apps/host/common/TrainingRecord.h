// One training's results as the host keeps them: a copy of every field of the
// module's results record, its texts converted to UTF-8, so that it outlives
// the callback.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/OwnWord.h"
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
    // Which material the training drew from ("standard", "mixed", "own"):
    // the host's own field, not in the module's record; set by whoever runs
    // the training, and "standard" for trainings from before own words.
    std::string Material = MaterialName(MaterialChoice::Standard);

    /// Copies the record; the CP1250 texts become UTF-8; Material stays
    /// "standard".
    static TrainingRecord FromResults(const TRN_RESULTS& results);
    /// The "results" output line: every field by its name.
    std::string ToJson() const;
};

/// How a field is written in the CSV export.
enum class CsvForm {
    Number,      // as JSON writes it
    DateTime,    // a moment as ISO date and time
    Seconds,     // a duration in days as seconds
    Hundredths,  // at most two decimals, as the window shows a score
    Level,       // empty when no task was answered
    Text,        // quoted, and kept from being read as a formula
};

/// One field of the results record: its name (in the record, the JSON
/// line, the journal and the stores' tables), where it is in the record,
/// and its CSV column and form. The CSV and SQL columns are the name.
struct ResultField {
    using Member = std::variant<double TrainingRecord::*, float TrainingRecord::*, int32_t TrainingRecord::*,
                                std::string TrainingRecord::*>;
    const char* name;
    Member member;
    CsvForm csv = CsvForm::Number;

    const char* CsvColumn() const { return name; }
    const char* SqlColumn() const { return name; }
    bool IsText() const { return std::holds_alternative<std::string TrainingRecord::*>(member); }
};

/// The fields of the results record, in record order: the one list that the
/// JSON line, the journal, the CSV export and both stores are written from.
/// A new field of the module's record is its member above (copied in
/// FromResults), a row here and a migration step in each store.
const std::vector<ResultField>& ResultFields();
/// Calls `fn` with the field's value in `record` (a double, float, int32_t
/// or std::string, const when the record is), and returns what it returns.
template <class Record, class Fn>
decltype(auto) WithField(Record& record, const ResultField& field, Fn&& fn)
{
    return std::visit([&](auto member) -> decltype(auto) { return fn(record.*member); }, field.member);
}

/// The value of one field as text (numbers as JSON writes them).
std::string FieldText(const TrainingRecord& record, const ResultField& field);

}  // namespace host
