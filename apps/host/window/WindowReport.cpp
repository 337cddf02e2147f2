// Saving the window's report.
#include "window/WindowReport.h"

#include "report/ReportCollector.h"
#include "report/ReportFiles.h"
#include "report/ReportPdf.h"

namespace host {

// Gathers the patient's details, the module's names and the collected trainings into one input,
// makes the PDF in memory and only then writes it. Each failure returns with saved false and
// leaves the reason to error.
SavedReport SaveReportInDocuments(const std::string& patient, const PatientDetails& details, ReportCollector& collected,
                                  const ModuleInfo& module, platform::TDateTime now)
{
    ReportInput input;
    input.patient = patient;
    input.patientCode = details.code;
    input.note = details.note;
    AddClinicNames(input);
    input.madeAt = now;
    input.moduleName = module.shortName;
    input.moduleTitle = module.title;
    input.controlPrefix = module.moduleId;
    collected.Into(input);

    SavedReport result;
    const std::string folder = DocumentsFolder();
    if (folder.empty()) {
        result.error = "no documents folder and no home folder (HOME is not set)";
        return result;
    }
    const auto pdf = ReportPdf(input, result.error);
    if (!pdf) {
        return result;
    }
    result.path = FreePath(folder, ReportFileName(patient, now));
    // The path is set before the write, so it is filled in even when writing fails; callers must
    // go by saved.
    result.saved = WriteFileWhole(result.path, *pdf, result.error);
    return result;
}

}  // namespace host
