// The therapist's progress report of one patient as a printable PDF (A4
// portrait, Polish): a header with the clinic and the therapist (when set),
// the patient and their identifier, the period, the date and the module;
// the summary with a legend of what its figures mean; the therapist's note;
// the chart of score and level; the table of
// trainings, continued over pages under a repeated header row; the settings
// of the last training in words; "strona N z M" on every page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/HistoryRow.h"
#include "common/TrainingPeriod.h"
#include "platform/DateTime.h"
#include "report/ReportSummary.h"

namespace host {

/// A week's or a month's trainings in one row of a long history's report.
struct ReportPeriodRow {
    platform::TDateTime from = 0, to = 0;  // its first and last day
    size_t trainings = 0;
    double workDays = 0;
    size_t withTasks = 0;               // trainings in which a task was answered
    double meanScore = 0;               // over those
    int levelStart = 0, levelStop = 0;  // of the first and the last of those
    int correct = 0, answered = 0;
};

struct ReportInput {
    std::string clinic, therapist;  // UTF-8, from the configuration file; empty when not set
    std::string patient;            // UTF-8
    std::string patientCode;        // the clinic's identifier of the patient, UTF-8; empty when none
    std::string note;               // the therapist's note about the patient, UTF-8
    TrainingPeriod period;
    platform::TDateTime madeAt = 0;
    std::string moduleName, moduleTitle;  // UTF-8
    std::string controlPrefix;            // before the control names of the stored settings
    std::vector<HistoryRow> trainings;    // oldest first
    // A long history: its figures, and one row per week or month
    // (`monthly`) in the table and the chart; `trainings` then holds only the
    // first and the last training.
    std::optional<ReportSummary> summary;
    std::vector<ReportPeriodRow> periods;
    bool monthly = false;
};

/// Puts the clinic's and the therapist's names from the configuration file
/// into the input; a file that cannot be read leaves them empty.
void AddClinicNames(ReportInput& input);

/// The report as the bytes of a PDF file, made by the report library
/// (ReportLibrary.h), opened on first use; nothing, with the reason in
/// `error`, when the library is missing or the report could not be made.
std::optional<std::string> ReportPdf(const ReportInput& input, std::string& error);

/// The making itself, inside the report library.
std::optional<std::string> MakeReportPdf(const ReportInput& input, std::string& error);

}  // namespace host
