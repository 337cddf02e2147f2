// Copying the results record and writing it out.
#include "common/TrainingRecord.h"

#include "common/Json.h"
#include "platform/Cp1250.h"

namespace host {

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
    t.Script = r.Script ? platform::Cp1250ToUtf8(r.Script) : std::string();
    t.Props = r.Props ? platform::Cp1250ToUtf8(r.Props) : std::string();
    t.Percent = r.Percent;
    t.UsrBreak = r.UsrBreak;
    return t;
}

const std::vector<std::string>& ResultFieldNames()
{
    static const std::vector<std::string> names = {"StartTime",   "CzasPracy",    "PauseTime", "HostValue1",
                                                   "HostValue2",  "LevelStart",   "LevelStop", "Correct",
                                                   "Incorrect",   "Total",        "TimeExp",   "Pauses",
                                                   "SoundPlays",  "Corrections",  "Score",     "MinReaction",
                                                   "MaxReaction", "MeanReaction", "Script",    "Props",
                                                   "Percent",     "UsrBreak"};
    return names;
}

std::string FieldText(const TrainingRecord& t, const std::string& name)
{
    if (name == "StartTime") return JsonNumber(t.StartTime);
    if (name == "CzasPracy") return JsonNumber(t.CzasPracy);
    if (name == "PauseTime") return JsonNumber(t.PauseTime);
    if (name == "HostValue1") return std::to_string(t.HostValue1);
    if (name == "HostValue2") return std::to_string(t.HostValue2);
    if (name == "LevelStart") return std::to_string(t.LevelStart);
    if (name == "LevelStop") return std::to_string(t.LevelStop);
    if (name == "Correct") return std::to_string(t.Correct);
    if (name == "Incorrect") return std::to_string(t.Incorrect);
    if (name == "Total") return std::to_string(t.Total);
    if (name == "TimeExp") return std::to_string(t.TimeExp);
    if (name == "Pauses") return std::to_string(t.Pauses);
    if (name == "SoundPlays") return std::to_string(t.SoundPlays);
    if (name == "Corrections") return std::to_string(t.Corrections);
    if (name == "Score") return JsonNumber(t.Score);
    if (name == "MinReaction") return JsonNumber(t.MinReaction);
    if (name == "MaxReaction") return JsonNumber(t.MaxReaction);
    if (name == "MeanReaction") return JsonNumber(t.MeanReaction);
    if (name == "Script") return t.Script;
    if (name == "Props") return t.Props;
    if (name == "Percent") return JsonNumber(t.Percent);
    if (name == "UsrBreak") return std::to_string(t.UsrBreak);
    return {};
}

std::string TrainingRecord::ToJson() const
{
    JsonObject o;
    o.Add("event", "results");
    for (const std::string& name : ResultFieldNames()) {
        if (name == "Script" || name == "Props") {
            o.Add(name, FieldText(*this, name));
        } else {
            o.AddRaw(name, FieldText(*this, name));
        }
    }
    return o.Str();
}

}  // namespace host
