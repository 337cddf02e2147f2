// The history as CSV (RFC 4180, UTF-8, lines ending in CRLF), a format for
// programs: the patient's name first, then the field names of the results
// record as the header, numbers with a "." whatever the locale, the start as
// a local date and time, durations in seconds, scores with at most two
// decimals, and the control-state text last. A person reads the spreadsheet
// (report/TrainingsWorkbook.h) instead.
#pragma once

#include <string>
#include <vector>

#include "common/PatientTraining.h"

namespace host {

/// One field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
/// A text field that a spreadsheet must not take for a formula: one that
/// begins with "=", "+", "-", "@", a tab or a carriage return gets an
/// apostrophe before it; then quoted as CsvField does.
std::string CsvTextField(const std::string& text);
/// The header row, and the row of one training, each with its line end.
std::string CsvHeader();
std::string CsvRow(const PatientTraining& training);
/// The header row and one row per training.
std::string TrainingsCsv(const std::vector<PatientTraining>& trainings);

}  // namespace host
