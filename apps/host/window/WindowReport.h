// The report the window's "Raport PDF" button makes: of the trainings the
// window shows for the chosen patient, saved in the documents folder.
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

/// Makes the report of `patient` (with the clinic's identifier and the
/// note in `details`) over `rows` (oldest first) dated `now` and
/// writes it into the documents folder under a name of its own.
SavedReport SaveReportInDocuments(const std::string& patient, const PatientDetails& details,
                                  const std::vector<HistoryRow>& rows, const ModuleInfo& module,
                                  platform::TDateTime now);

}  // namespace host
