// Writing a spreadsheet file whole, as a report is written: into a file
// beside its place that only its owner may read, put in its place when
// complete; and the window's spreadsheet in the documents folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "platform/DateTime.h"
#include "report/TrainingsWorkbook.h"

namespace host {

/// Makes the workbook at `path` with what `fill` adds to it. False with the
/// reason in `error`, leaving no half file.
bool WriteSpreadsheetWhole(const std::string& path, std::string& error,
                           const std::function<void(TrainingsWorkbook&)>& fill);

struct SavedSpreadsheet {
    bool saved = false;
    std::string path;   // where it was written
    std::string error;  // why not
};

/// The spreadsheet of `patient` over `rows` (oldest first), dated `now`,
/// in the documents folder under a name of its own.
SavedSpreadsheet SaveSpreadsheetInDocuments(const std::string& patient, const std::string& moduleId,
                                            const std::vector<HistoryRow>& rows, platform::TDateTime now);

}  // namespace host
