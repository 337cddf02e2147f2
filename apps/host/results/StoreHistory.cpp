// The store's trainings as plain rows.
#include "results/StoreHistory.h"

#include <iostream>
#include <map>

#include "platform/Files.h"

namespace host {

bool OpenStoreForReading(ResultsStore& store, bool readDamaged)
{
    if (!store.Exists()) {
        std::cerr << "tarnilo-host: there is no store at " << store.Where() << "\n";
        return false;
    }
    if (!store.Open() && !(readDamaged && store.IsOpen())) {
        std::cerr << "tarnilo-host: " << store.LastError() << "\n";
        return false;
    }
    return true;
}

std::optional<Patient> FindNamedPatient(ResultsStore& store, const std::string& name, const std::string& asGiven)
{
    auto patient = store.FindPatient(name);
    if (!patient && store.LastReadComplete() && asGiven != name) patient = store.FindPatient(asGiven);
    if (!patient) {
        std::cerr << "tarnilo-host: there is no patient \"" << name << "\"\n";
    }
    return patient;
}

std::vector<PatientTraining> TrainingsInPeriod(ResultsStore& store, std::optional<int64_t> patientId,
                                               const TrainingPeriod& period)
{
    std::map<int64_t, std::string> names;
    for (Patient& p : store.Patients()) {
        names.emplace(p.id, std::move(p.name));
    }
    std::vector<PatientTraining> rows;
    for (StoredTraining& t : store.Trainings(patientId)) {
        if (!period.Contains(t.record.StartTime)) {
            continue;
        }
        PatientTraining row;
        if (t.patientId) {
            if (const auto name = names.find(*t.patientId); name != names.end()) row.patient = name->second;
        }
        row.moduleId = std::move(t.moduleId);
        row.record = std::move(t.record);
        rows.push_back(std::move(row));
    }
    return rows;
}

void ForEachTrainingInPeriod(ResultsStore& store, std::optional<int64_t> patientId, const TrainingPeriod& period,
                             const std::function<void(const PatientTraining&)>& each)
{
    // The stores read a patient's trainings whole today; a streaming read
    // replaces this body alone.
    for (const PatientTraining& t : TrainingsInPeriod(store, patientId, period)) {
        each(t);
    }
}

}  // namespace host
