// The trainings as a spreadsheet (.xlsx) for a clinic: a sheet "Treningi"
// with Polish headers and typed cells (dates as dates, durations as
// durations, numbers as numbers), so that it opens right in any locale, its
// header row frozen and filters on; a sheet "Ustawienia" with the settings
// of each training in words; and a chart sheet of score and level. Rows are
// written as they come and not kept, so that a long history costs no memory.
#pragma once

#include <string>

#include "common/TrainingRecord.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace host {

class TrainingsWorkbook {
public:
    /// Starts the file at `path` (replacing it); Failed() says when it cannot.
    explicit TrainingsWorkbook(const std::string& path);
    ~TrainingsWorkbook();
    TrainingsWorkbook(const TrainingsWorkbook&) = delete;
    TrainingsWorkbook& operator=(const TrainingsWorkbook&) = delete;

    /// One training, after those added before it (oldest first).
    void Add(const std::string& patient, const std::string& moduleId, const TrainingRecord& record);
    /// Finishes the file; false with the reason in `error`.
    bool Close(std::string& error);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    void Header();

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* trainings_ = nullptr;
    lxw_worksheet* settings_ = nullptr;
    lxw_format* header_ = nullptr;
    lxw_format* dateTime_ = nullptr;
    lxw_format* duration_ = nullptr;
    lxw_format* whole_ = nullptr;
    lxw_format* twoDecimals_ = nullptr;
    lxw_format* oneDecimal_ = nullptr;
    unsigned rows_ = 0;  // trainings written
    std::string error_;
};

}  // namespace host
