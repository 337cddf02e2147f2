// Copying the results record and writing it out.
#include "common/TrainingRecord.h"

#include <type_traits>

#include "common/Json.h"
#include "platform/Cp1250.h"

namespace host {

// Material is not touched here, so it keeps its default until the caller sets it.
TrainingRecord TrainingRecord::FromResults(const TRN_RESULTS& r)
{
    TrainingRecord t;
    t.StartTime = r.StartTime;
    t.CzasPracy = r.CzasPracy;
    t.PauseTime = r.PauseTime;
    t.HostValue1 = r.HostValue1;
    t.HostValue2 = r.HostValue2;
    t.LevelStart = r.LevelStart;
    t.LevelStop = r.LevelStop;
    t.Correct = r.Correct;
    t.Incorrect = r.Incorrect;
    t.Total = r.Total;
    t.TimeExp = r.TimeExp;
    t.Pauses = r.Pauses;
    t.SoundPlays = r.SoundPlays;
    t.Corrections = r.Corrections;
    t.Score = r.Score;
    t.MinReaction = r.MinReaction;
    t.MaxReaction = r.MaxReaction;
    t.MeanReaction = r.MeanReaction;
    // A null text pointer becomes an empty string; otherwise the converted text is the record's
    // own copy and does not depend on the module's memory.
    t.Script = r.Script ? platform::Cp1250ToUtf8(r.Script) : std::string();
    t.Props = r.Props ? platform::Cp1250ToUtf8(r.Props) : std::string();
    t.Percent = r.Percent;
    t.UsrBreak = r.UsrBreak;
    return t;
}

// Each row pairs a name with a pointer to member, through which WithField reaches the value in any
// record. The list is built on the first call and then shared by reference. Rows that give no form
// take CsvForm::Number.
const std::vector<ResultField>& ResultFields()
{
    using R = TrainingRecord;
    static const std::vector<ResultField> fields = {
        {"StartTime", &R::StartTime, CsvForm::DateTime},
        {"CzasPracy", &R::CzasPracy, CsvForm::Seconds},
        {"PauseTime", &R::PauseTime, CsvForm::Seconds},
        {"HostValue1", &R::HostValue1},
        {"HostValue2", &R::HostValue2},
        {"LevelStart", &R::LevelStart, CsvForm::Level},
        {"LevelStop", &R::LevelStop, CsvForm::Level},
        {"Correct", &R::Correct},
        {"Incorrect", &R::Incorrect},
        {"Total", &R::Total},
        {"TimeExp", &R::TimeExp},
        {"Pauses", &R::Pauses},
        {"SoundPlays", &R::SoundPlays},
        {"Corrections", &R::Corrections},
        {"Score", &R::Score, CsvForm::Hundredths},
        {"MinReaction", &R::MinReaction},
        {"MaxReaction", &R::MaxReaction},
        {"MeanReaction", &R::MeanReaction},
        {"Script", &R::Script, CsvForm::Text},
        {"Props", &R::Props, CsvForm::Text},
        {"Percent", &R::Percent},
        {"UsrBreak", &R::UsrBreak},
        {"Material", &R::Material, CsvForm::Text},
    };
    return fields;
}

std::string FieldText(const TrainingRecord& t, const ResultField& field)
{
    // The lambda is compiled once for each member type, and its stated return type makes all of
    // them give a std::string.
    return WithField(t, field, [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // Has to be chosen at compile time: std::to_string has no form for a std::string, so a
        // plain if would not compile. Floats and doubles both reach the last branch.
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return std::to_string(value);
        } else {
            return JsonNumber(value);
        }
    });
}

std::string TrainingRecord::ToJson() const
{
    JsonObject o;
    o.Add("event", "results");
    for (const ResultField& f : ResultFields()) {
        // Texts go in as JSON strings. Numbers are already written as JSON and go in raw; through
        // Add they would turn into quoted strings.
        if (f.IsText()) {
            o.Add(f.name, FieldText(*this, f));
        } else {
            o.AddRaw(f.name, FieldText(*this, f));
        }
    }
    return o.Str();
}

}  // namespace host
