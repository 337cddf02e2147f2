// Writing a pending result as one JSON line and reading it back.
#include "results/PendingResult.h"

#include <type_traits>

#include "common/Json.h"

namespace host {

// The id is made once, here, and then travels with the line, so each later attempt to store the
// entry carries the same one. The store tag is left empty.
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
    // An entry for a patient alone gets neither key, and `FromLine` tells it by the missing
    // "record".
    if (record) {
        o.Add("moduleId", moduleId).AddRaw("record", record->ToJson());
    }
    // The location decides whether the tag is written; the id in it may be empty.
    if (!store.location.empty()) {
        o.AddRaw("store", JsonObject().Add("id", store.id).Add("location", store.location).Str());
    }
    return o.Str();
}

namespace {

// Null both for a missing key and for a value that is not a string. The pointer leads into
// `object` and lasts only as long as it does.
const std::string* Text(const JsonValue& object, const char* key)
{
    const JsonValue* v = object.Find(key);
    return v != nullptr && v->type == JsonValue::Type::String ? &v->text : nullptr;
}

// Apart from the material, each field in `ResultFields` must be present. A field added to that
// table therefore makes older lines unreadable unless it gets an exception like the one below.
std::optional<TrainingRecord> RecordFrom(const JsonValue& o)
{
    TrainingRecord r;
    for (const ResultField& field : ResultFields()) {
        const JsonValue* v = o.Find(field.name);
        // An entry from before the material was recorded used the standard one.
        if (v == nullptr && field.member == ResultField::Member(&TrainingRecord::Material)) continue;
        if (v == nullptr) return std::nullopt;
        const bool text = v->type == JsonValue::Type::String;
        // A number JSON cannot carry (NaN) was written as null.
        const bool number = v->type == JsonValue::Type::Number || v->type == JsonValue::Type::Null;
        if (field.IsText() ? !text : !number) return std::nullopt;
        WithField(r, field, [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            const double x = v->number;
            if constexpr (std::is_same_v<T, std::string>) {
                value = v->text;
            } else if constexpr (std::is_same_v<T, int32_t>) {
                // Casting a double outside the range of int32_t is undefined, so the range is
                // tested first: 2.7 becomes 2, 3000000000 becomes 0.
                const bool fits = x >= -2147483648.0 && x <= 2147483647.0;  // NaN does not
                value = fits ? static_cast<int32_t>(x) : 0;
            } else {
                value = static_cast<T>(x);
            }
        });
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
    // The name may be empty but must be there; the two ids must have text.
    if (id == nullptr || id->empty() || uid == nullptr || uid->empty() || name == nullptr) return std::nullopt;
    PendingResult out{*id, {*uid, *name}, {}, {}, {}};
    // A line without a store is accepted with an empty tag, but a tag that is present needs both
    // texts and a location that is not empty.
    if (const JsonValue* store = parsed->Find("store")) {
        const std::string* storeId = store->type == JsonValue::Type::Object ? Text(*store, "id") : nullptr;
        const std::string* location = store->type == JsonValue::Type::Object ? Text(*store, "location") : nullptr;
        if (storeId == nullptr || location == nullptr || location->empty()) return std::nullopt;
        out.store = {*storeId, *location};
    }
    // Without a record the entry is a patient alone, and any "moduleId" is ignored.
    if (const JsonValue* record = parsed->Find("record")) {
        const std::string* module = Text(*parsed, "moduleId");
        if (module == nullptr || record->type != JsonValue::Type::Object) return std::nullopt;
        out.moduleId = *module;
        out.record = RecordFrom(*record);
        // One bad field refuses the whole entry, and `PendingJournal::Read` then moves its line
        // aside.
        if (!out.record) return std::nullopt;
    }
    return out;
}

}  // namespace host
