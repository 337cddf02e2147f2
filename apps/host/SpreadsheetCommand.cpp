// The spreadsheet from the command line.
#include "SpreadsheetCommand.h"

#include <iostream>

#include "HostMain.h"
#include "report/SpreadsheetFile.h"
#include "report/TrainingsWorkbook.h"
#include "results/StoreHistory.h"

namespace host {

// Runs the spreadsheet export from start to exit code: it opens the store and patient the options
// name, then lets the workbook writer call back for its rows, which are read from the store one
// training at a time.
int RunSpreadsheetExport(const HostOptions& o)
{
    const auto source = OpenExportSource(o);
    if (!source) {
        return 1;
    }
    ResultsStore& store = *source->store;
    const std::optional<int64_t> patientId = source->patientId;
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
    // Asked only after the write, because the reading happens inside the writer's callback; the
    // count then tells how many rows the file did get.
    if (!store.LastReadComplete()) {
        std::cerr << "tarnilo-host: the history is incomplete (" << count
                  << " training(s) could be read): " << store.LastError() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace host
