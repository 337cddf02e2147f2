// The history as CSV (RFC 4180, UTF-8): a header row with the field names of
// the results record, then one row per training.
#pragma once

#include <string>
#include <vector>

#include "ResultsStore.h"

namespace host {

/// One field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
/// The whole CSV text, lines ending in CRLF.
std::string TrainingsCsv(const std::vector<StoredTraining>& trainings);

}  // namespace host
