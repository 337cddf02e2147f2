// Opening the report library when a report is made.
#include "report/ReportLibrary.h"

#include "common/ProgramLibrary.h"

namespace host {

std::optional<std::string> ReportPdf(const ReportInput& input, std::string& error)
{
    const auto make = reinterpret_cast<ReportEntryFn>(
        ProgramLibraryEntry(kReportLibraryFile, "the report library", kReportEntryPoint, error));
    if (make == nullptr) return std::nullopt;
    std::string pdf;
    if (!make(&input, &pdf, &error)) return std::nullopt;
    return pdf;
}

}  // namespace host
