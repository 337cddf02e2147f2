// The report the window's "Raport PDF" button makes: of the chosen
// patient's whole history as the store holds it and what waits after it,
// saved in the documents folder.
#pragma once

#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "module/ModuleSession.h"
#include "platform/DateTime.h"
#include "results/ResultsStore.h"

namespace host {

struct SavedReport {
    bool saved = false;
    std::string path;   // where it was written
    std::string error;  // why not
};

class ReportCollector;

/// Makes the report of `patient` (with the clinic's identifier and the
/// note in `details`) over the trainings collected dated `now` and writes
/// it into the documents folder under a name of its own.
SavedReport SaveReportInDocuments(const std::string& patient, const PatientDetails& details, ReportCollector& collected,
                                  const ModuleInfo& module, platform::TDateTime now);

}  // namespace host
