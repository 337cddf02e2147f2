// A result on its way to the store, with everything needed to store it later
// in any store: its own unique id (so that storing it twice stores it once),
// its patient's identity and name, the module, and the full record with its
// settings text. An entry without a record stands for a patient added while
// the store could not be written. An entry names the store it is meant for;
// lines written before entries did so name none.
#pragma once

#include <optional>
#include <string>

#include "common/PatientIdentity.h"
#include "common/TrainingRecord.h"

namespace host {

/// The store an entry is meant for: its own identity (empty when it was not
/// known yet) and its location (StoreLocationKey), which also names it to
/// the therapist.
struct StoreTag {
    std::string id;
    std::string location;

    bool operator==(const StoreTag&) const = default;
};

struct PendingResult {
    std::string resultId;
    PatientIdentity patient;
    std::string moduleId;
    std::optional<TrainingRecord> record;
    StoreTag store;  // both empty in a line from before entries named their store

    /// A new result of `patient` with a fresh id.
    static PendingResult Of(const TrainingRecord& record, const PatientIdentity& patient, const std::string& moduleId);
    /// A patient to be added, with a fresh id.
    static PendingResult PatientOnly(const PatientIdentity& patient);

    /// One JSON object on one line (no line end).
    std::string ToLine() const;
    /// The entry of a line; nothing when it is not a whole entry.
    static std::optional<PendingResult> FromLine(const std::string& line);
};

}  // namespace host
