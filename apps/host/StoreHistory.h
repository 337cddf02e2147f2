// Reading the history out of the results store as plain rows: the trainings
// of one patient, or of everyone, that began within a period.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "PatientTraining.h"
#include "ResultsStore.h"
#include "TrainingPeriod.h"

namespace host {

/// The trainings of the patient (all patients when none is given) in the
/// period, oldest first, each with its patient's name.
std::vector<PatientTraining> TrainingsInPeriod(ResultsStore& store, std::optional<int64_t> patientId,
                                               const TrainingPeriod& period);

}  // namespace host
