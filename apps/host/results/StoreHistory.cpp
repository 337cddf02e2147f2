// The store's trainings as plain rows.
#include "results/StoreHistory.h"

#include <iostream>
#include <map>

#include "platform/Files.h"

namespace host {

// Opens a results store for reading, finds a patient by name and hands out trainings joined with
// patient names. EachTrainingInPeriod does the one read of the history; TrainingsInPeriod and
// ForEachTrainingInPeriod wrap it with visitors that never stop early. Refusals and unknown names
// are printed to std::cerr.
bool OpenStoreForReading(ResultsStore& store, bool readDamaged)
{
    if (!store.Exists()) {
        std::cerr << "tarnilo-host: there is no store at " << store.Where() << "\n";
        return false;
    }
    // A read of the whole history checks the whole store first: damage is
    // told, never passed off as a short history.
    const bool sound = store.Open() && store.CheckWhole();
    if (!sound && !(readDamaged && store.IsOpen() && store.Problem() == StoreProblem::Damaged)) {
        std::cerr << "tarnilo-host: " << store.LastError() << "\n";
        return false;
    }
    return true;
}

std::optional<Patient> FindNamedPatient(ResultsStore& store, const std::string& name, const std::string& asGiven)
{
    auto patient = store.FindPatient(name);
    // The second spelling is tried only after a complete read, so a failed lookup is not mistaken
    // for an absent name.
    if (!patient && store.LastReadComplete() && asGiven != name) patient = store.FindPatient(asGiven);
    if (!patient) {
        std::cerr << "tarnilo-host: there is no patient \"" << name << "\"\n";
    }
    return patient;
}

bool EachTrainingInPeriod(ResultsStore& store, std::optional<int64_t> patientId, const TrainingPeriod& period,
                          const std::function<bool(PatientTraining& training)>& visit)
{
    std::map<int64_t, std::string> names;
    for (Patient& p : store.Patients()) {
        names.emplace(p.id, std::move(p.name));
    }
    // Taken before EachTraining starts another read, since the flag speaks of the latest one.
    const bool namesRead = store.LastReadComplete();
    const bool read = store.EachTraining(patientId, [&](StoredTraining& t) {
        if (!period.Contains(t.record.StartTime)) {
            // True skips this training and keeps the read going; false would end it.
            return true;
        }
        PatientTraining row;
        // A training without a patient, or whose id is not in the map, is still visited, with
        // row.patient left empty.
        if (t.patientId) {
            if (const auto name = names.find(*t.patientId); name != names.end()) row.patient = name->second;
        }
        row.moduleId = std::move(t.moduleId);
        row.record = std::move(t.record);
        return visit(row);
    });
    // Unread names make the answer false even when every training was visited, because rows may
    // then lack their patient.
    return namesRead && read;
}

std::vector<PatientTraining> TrainingsInPeriod(ResultsStore& store, std::optional<int64_t> patientId,
                                               const TrainingPeriod& period)
{
    std::vector<PatientTraining> rows;
    EachTrainingInPeriod(store, patientId, period, [&](PatientTraining& row) {
        // Moving is fine here: the row is a local built afresh for each training and not used
        // after the visit.
        rows.push_back(std::move(row));
        return true;
    });
    return rows;
}

void ForEachTrainingInPeriod(ResultsStore& store, std::optional<int64_t> patientId, const TrainingPeriod& period,
                             const std::function<void(const PatientTraining&)>& each)
{
    // Handed on as the store reads them: the memory does not grow with the
    // history.
    EachTrainingInPeriod(store, patientId, period, [&](PatientTraining& t) {
        each(t);
        return true;
    });
}

}  // namespace host
