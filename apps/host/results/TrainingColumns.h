// The stores' trainings table as the results record's field table lays it
// out: the statements that read and write a training, so that the stores
// name no field themselves (their migrations do, as the schema was then).
#pragma once

#include <string>

#include "common/TrainingRecord.h"

namespace host {

/// The columns a training is read with: id, patient_id, module_id, the
/// record's fields in record order, result_id.
std::string TrainingColumns();
/// TrainingColumns with the control-state text read as empty: what a page
/// of the history shows.
std::string PageColumns();
/// Where the record's first field is among TrainingColumns(); result_id
/// follows its last.
inline constexpr int kFirstFieldColumn = 3;

/// "INSERT INTO trainings(patient_id, module_id, the fields, result_id)
/// VALUES (…)" with numbered parameters written `marker` 1, `marker` 2, …
/// ('?' for SQLite, '$' for PostgreSQL): the patient is 1, the module 2, the
/// fields from 3, the result id last.
std::string TrainingInsert(char marker);

}  // namespace host
