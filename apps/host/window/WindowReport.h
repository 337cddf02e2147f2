// The report the window's "Raport PDF" button makes: of the chosen
// patient's whole history as the store holds it and what waits after it,
// saved in the documents folder.
#pragma once

#include <string>
#include <vector>

#include "module/ModuleSession.h"
#include "platform/DateTime.h"
#include "window/HistoryRow.h"

namespace host {

struct SavedReport {
    bool saved = false;
    std::string path;   // where it was written
    std::string error;  // why not
};

class ReportCollector;

/// Makes the report of `patient` over the trainings collected dated `now`
/// and writes it into the documents folder under a name of its own.
SavedReport SaveReportInDocuments(const std::string& patient, ReportCollector& collected, const ModuleInfo& module,
                                  platform::TDateTime now);

}  // namespace host
