// Reading the history out of the results store as plain rows: the trainings
// of one patient, or of everyone, that began within a period.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/PatientTraining.h"
#include "common/TrainingPeriod.h"
#include "results/ResultsStore.h"

namespace host {

/// Opens the store for a read from the command line. A damaged store is
/// opened read-only; `readDamaged` says whether such a read is wanted.
/// Prints why the store cannot be read and answers false.
bool OpenStoreForReading(ResultsStore& store, bool readDamaged);

/// The patient named on the command line: by the name's kept form, else by
/// the name as it was written (a patient an older version stored under an
/// untidy name); prints when there is none.
std::optional<Patient> FindNamedPatient(ResultsStore& store, const std::string& name, const std::string& asGiven);

/// Hands on each training of the patient (all patients when none is given)
/// in the period, oldest first, with its patient's name, as it is read (see
/// ResultsStore::EachTraining); `visit` answers false to stop. Whether the
/// read was whole.
bool EachTrainingInPeriod(ResultsStore& store, std::optional<int64_t> patientId, const TrainingPeriod& period,
                          const std::function<bool(PatientTraining& training)>& visit);

/// The trainings of the patient (all patients when none is given) in the
/// period, oldest first, each with its patient's name.
std::vector<PatientTraining> TrainingsInPeriod(ResultsStore& store, std::optional<int64_t> patientId,
                                               const TrainingPeriod& period);

/// The same trainings handed to `each` one at a time, oldest first, for a
/// writer that keeps none of them (the spreadsheet).
void ForEachTrainingInPeriod(ResultsStore& store, std::optional<int64_t> patientId, const TrainingPeriod& period,
                             const std::function<void(const PatientTraining&)>& each);

}  // namespace host
