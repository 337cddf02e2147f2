// The spreadsheet from the command line.
#include "report/SpreadsheetCommand.h"

#include <iostream>

#include "HostMain.h"
#include "report/SpreadsheetFile.h"
#include "report/TrainingsWorkbook.h"
#include "results/StoreHistory.h"
#include "results/StoreLocation.h"

namespace host {

// Exports the trainings of the named patient, or of all patients when none is named, into a
// spreadsheet and returns the exit status. The store is opened and the patient found before any
// file is begun; then each training goes from the store straight into the workbook, without a list
// in between. Whether the read was complete is known only afterwards, so status 1 can come with a
// spreadsheet already in place.
int RunSpreadsheetExport(const HostOptions& o)
{
    const auto location = ChosenStore(o);
    if (!location) {
        return 1;
    }
    // The owner has to stay in scope to the end, since store is only a reference to what it holds.
    const auto storeOwned = MakeResultsStore(*location);
    ResultsStore& store = *storeOwned;
    // As the CSV: what a damaged store still holds is exported, and the exit
    // status says it is not all.
    if (!OpenStoreForReading(store, true)) {
        return 1;
    }
    std::optional<int64_t> patientId;
    if (o.patient) {
        const auto patient = FindNamedPatient(store, *o.patient, o.patientAsGiven);
        if (!patient) {
            return 1;
        }
        patientId = patient->id;
    }
    size_t count = 0;
    std::string error;
    const bool written = WriteSpreadsheetWhole(o.exportXlsx, error, [&](TrainingsWorkbook& book) {
        ForEachTrainingInPeriod(store, patientId, o.period, [&](const PatientTraining& t) {
            book.Add(t.patient, t.moduleId, t.record);
            ++count;
        });
    });
    if (!written) {
        std::cerr << "tarnilo-host: " << error << "\n";
        return 1;
    }
    if (!store.LastReadComplete()) {
        std::cerr << "tarnilo-host: the history is incomplete (" << count
                  << " training(s) could be read): " << store.LastError() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace host
