// One training with the name of its patient: the plain history row that the
// CSV export and the report are made from, whatever store it came from.
#pragma once

#include <string>

#include "common/TrainingRecord.h"

namespace host {

struct PatientTraining {
    std::string patient;   // UTF-8; empty for a training without a patient
    std::string moduleId;  // the module that ran it, as stored
    TrainingRecord record;
};

}  // namespace host
