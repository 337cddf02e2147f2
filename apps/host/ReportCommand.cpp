// The report from the command line.
#include "ReportCommand.h"

#include <iostream>
#include <memory>

#include "HostMain.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Clock.h"
#include "report/ReportCollector.h"
#include "report/ReportFiles.h"
#include "report/ReportPdf.h"
#include "results/StoreHistory.h"
#include "results/StoreLocation.h"

namespace host {

int RunReport(const HostOptions& o)
{
    const auto storeOwned = ChosenResultsStore(o);
    if (!storeOwned) {
        return 1;
    }
    ResultsStore& store = *storeOwned;
    // A report is handed on as the patient's whole history: it is not made
    // from a damaged store or from a read that stopped early.
    if (!OpenStoreForReading(store, false)) {
        return 1;
    }
    const auto patient = FindNamedPatient(store, *o.patient, o.patientAsGiven);
    if (!patient) {
        return 1;
    }

    ReportInput input;
    input.patient = patient->name;
    AddClinicNames(input);
    if (const auto details = store.ReadPatientDetails(patient->id)) {
        input.patientCode = details->code;
        input.note = details->note;
    }
    input.period = o.period;
    input.madeAt = o.clock ? *o.clock : platform::RealClock().Now();
    // One pass over the history: a long one is summed up by weeks or months.
    ReportCollector collected;
    const bool read = store.EachTraining(patient->id, [&](StoredTraining& t) {
        if (!o.period.Contains(t.record.StartTime)) return true;
        // The settings shown are the last training's, named with its module's prefix.
        input.controlPrefix = t.moduleId;
        collected.Add({std::move(t.record), false, t.id});
        return true;
    });
    if (!read) {
        std::cerr << "tarnilo-host: the history could not be read whole: " << store.LastError() << "\n";
        return 1;
    }
    collected.Into(input);
    // The module's names for the header; the report is made without them
    // when the module cannot be loaded.
    std::string moduleError;
    if (const auto module = LoadModule(o, moduleError)) {
        const ModuleInfo info = ReadModuleInfo(*module);
        input.moduleName = info.shortName;
        input.moduleTitle = info.title;
        if (input.controlPrefix.empty()) input.controlPrefix = info.moduleId;
    } else {
        std::cerr << "tarnilo-host: the report names no module: " << moduleError << "\n";
    }
    std::string error;
    const auto pdf = ReportPdf(input, error);
    if (!pdf) {
        std::cerr << "tarnilo-host: cannot make the report: " << error << "\n";
        return 1;
    }
    if (o.reportPdf == "-") {
        std::cout.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
        return std::cout.flush() ? 0 : 1;
    }
    if (!WriteFileWhole(o.reportPdf, *pdf, error)) {
        std::cerr << "tarnilo-host: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace host
