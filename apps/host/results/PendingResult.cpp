// Writing a pending result as one JSON line and reading it back.
#include "results/PendingResult.h"

#include "common/Json.h"

namespace host {

PendingResult PendingResult::Of(const TrainingRecord& record, const PatientIdentity& patient,
                                const std::string& moduleId)
{
    return {NewUid(), patient, moduleId, record, {}};
}

PendingResult PendingResult::PatientOnly(const PatientIdentity& patient)
{
    return {NewUid(), patient, {}, {}, {}};
}

std::string PendingResult::ToLine() const
{
    JsonObject o;
    o.Add("id", resultId).Add("patientUid", patient.uid).Add("patientName", patient.name);
    if (record) {
        o.Add("moduleId", moduleId).AddRaw("record", record->ToJson());
    }
    if (!store.location.empty()) {
        o.AddRaw("store", JsonObject().Add("id", store.id).Add("location", store.location).Str());
    }
    return o.Str();
}

namespace {

const std::string* Text(const JsonValue& object, const char* key)
{
    const JsonValue* v = object.Find(key);
    return v != nullptr && v->type == JsonValue::Type::String ? &v->text : nullptr;
}

std::optional<TrainingRecord> RecordFrom(const JsonValue& o)
{
    TrainingRecord r;
    for (const std::string& name : ResultFieldNames()) {
        const JsonValue* v = o.Find(name);
        if (v == nullptr) return std::nullopt;
        if (name == "Script" || name == "Props") {
            if (v->type != JsonValue::Type::String) return std::nullopt;
            (name == "Script" ? r.Script : r.Props) = v->text;
            continue;
        }
        // A number JSON cannot carry (NaN) was written as null.
        if (v->type != JsonValue::Type::Number && v->type != JsonValue::Type::Null) return std::nullopt;
        const double x = v->number;
        const bool fits = x >= -2147483648.0 && x <= 2147483647.0;  // NaN does not
        const int32_t whole = fits ? static_cast<int32_t>(x) : 0;
        if (name == "StartTime") r.StartTime = x;
        else if (name == "CzasPracy") r.CzasPracy = x;
        else if (name == "PauseTime") r.PauseTime = x;
        else if (name == "HostValue1") r.HostValue1 = whole;
        else if (name == "HostValue2") r.HostValue2 = whole;
        else if (name == "LevelStart") r.LevelStart = whole;
        else if (name == "LevelStop") r.LevelStop = whole;
        else if (name == "Correct") r.Correct = whole;
        else if (name == "Incorrect") r.Incorrect = whole;
        else if (name == "Total") r.Total = whole;
        else if (name == "TimeExp") r.TimeExp = whole;
        else if (name == "Pauses") r.Pauses = whole;
        else if (name == "SoundPlays") r.SoundPlays = whole;
        else if (name == "Corrections") r.Corrections = whole;
        else if (name == "Score") r.Score = static_cast<float>(x);
        else if (name == "MinReaction") r.MinReaction = static_cast<float>(x);
        else if (name == "MaxReaction") r.MaxReaction = static_cast<float>(x);
        else if (name == "MeanReaction") r.MeanReaction = static_cast<float>(x);
        else if (name == "Percent") r.Percent = x;
        else if (name == "UsrBreak") r.UsrBreak = whole;
    }
    return r;
}

}  // namespace

std::optional<PendingResult> PendingResult::FromLine(const std::string& line)
{
    const auto parsed = ParseJson(line);
    if (!parsed || parsed->type != JsonValue::Type::Object) return std::nullopt;
    const std::string* id = Text(*parsed, "id");
    const std::string* uid = Text(*parsed, "patientUid");
    const std::string* name = Text(*parsed, "patientName");
    if (id == nullptr || id->empty() || uid == nullptr || uid->empty() || name == nullptr) return std::nullopt;
    PendingResult out{*id, {*uid, *name}, {}, {}, {}};
    if (const JsonValue* store = parsed->Find("store")) {
        const std::string* storeId = store->type == JsonValue::Type::Object ? Text(*store, "id") : nullptr;
        const std::string* location = store->type == JsonValue::Type::Object ? Text(*store, "location") : nullptr;
        if (storeId == nullptr || location == nullptr || location->empty()) return std::nullopt;
        out.store = {*storeId, *location};
    }
    if (const JsonValue* record = parsed->Find("record")) {
        const std::string* module = Text(*parsed, "moduleId");
        if (module == nullptr || record->type != JsonValue::Type::Object) return std::nullopt;
        out.moduleId = *module;
        out.record = RecordFrom(*record);
        if (!out.record) return std::nullopt;
    }
    return out;
}

}  // namespace host
