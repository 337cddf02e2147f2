// The therapist's progress report of one patient as a printable PDF (A4
// portrait, Polish): a header with the patient, the period, the date and
// the module; the summary; the chart of score and level; the table of
// trainings, continued over pages under a repeated header row; the settings
// of the last training in words; "strona N z M" on every page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "common/TrainingPeriod.h"
#include "platform/DateTime.h"

namespace host {

struct ReportInput {
    std::string patient;  // UTF-8
    TrainingPeriod period;
    platform::TDateTime madeAt = 0;
    std::string moduleName, moduleTitle;  // UTF-8
    std::string controlPrefix;            // before the control names of the stored settings
    std::vector<HistoryRow> trainings;    // oldest first
};

/// The report as the bytes of a PDF file, made by the report library
/// (ReportLibrary.h), opened on first use; nothing, with the reason in
/// `error`, when the library is missing or the report could not be made.
std::optional<std::string> ReportPdf(const ReportInput& input, std::string& error);

/// The making itself, inside the report library.
std::optional<std::string> MakeReportPdf(const ReportInput& input, std::string& error);

}  // namespace host
