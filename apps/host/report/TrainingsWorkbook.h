// The trainings as a spreadsheet (.xlsx) for a clinic: a sheet "Treningi"
// with Polish headers and typed cells (dates as dates, durations as
// durations, numbers as numbers), so that it opens right in any locale, its
// header row frozen and filters on; a sheet "Ustawienia" with the settings
// of each training in words; and a chart sheet of score and level. Rows are
// written as they come and not kept, so that a long history costs no memory.
// The writing itself lives in the spreadsheet library (SpreadsheetLibrary.h).
#pragma once

#include <string>

#include "common/TrainingRecord.h"

namespace host {

class TrainingsWorkbook {
public:
    virtual ~TrainingsWorkbook() = default;

    /// One training, after those added before it (oldest first).
    virtual void Add(const std::string& patient, const std::string& moduleId, const TrainingRecord& record) = 0;
    /// Finishes the file; false with the reason in `error`.
    virtual bool Close(std::string& error) = 0;
};

}  // namespace host
