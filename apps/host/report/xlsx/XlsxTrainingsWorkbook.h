// The trainings' workbook written with libxlsxwriter, inside the
// spreadsheet library.
#pragma once

#include <string>

#include "report/TrainingsWorkbook.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace host {

class XlsxTrainingsWorkbook final : public TrainingsWorkbook {
public:
    /// Starts the file at `path` (replacing it); Failed() says when it cannot.
    explicit XlsxTrainingsWorkbook(const std::string& path);
    ~XlsxTrainingsWorkbook() override;
    XlsxTrainingsWorkbook(const XlsxTrainingsWorkbook&) = delete;
    XlsxTrainingsWorkbook& operator=(const XlsxTrainingsWorkbook&) = delete;

    void Add(const std::string& patient, const std::string& moduleId, const TrainingRecord& record) override;
    bool Close(std::string& error) override;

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
