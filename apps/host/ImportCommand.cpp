// Copying a workstation's history into the chosen store, from the command line.
#include "ImportCommand.h"

#include <filesystem>
#include <iostream>

#include "HostMain.h"
#include "results/HistoryImport.h"
#include "results/SqliteResultsStore.h"

namespace host {

int RunImport(const HostOptions& o)
{
    const auto location = ChosenStore(o);
    if (!location) return 1;
    SqliteResultsStore source(o.importSqlite);
    if (!source.Exists()) {
        std::cerr << "tarnilo-host: there is no store at " << o.importSqlite << "\n";
        return 1;
    }
    // A damaged file is not copied in part: its backup is restored first.
    if (!source.Open() || !source.CheckWhole()) {
        std::cerr << "tarnilo-host: " << source.LastError() << "\n";
        return 1;
    }
    // Into itself, the rows from before result ids would be added again.
    std::error_code ec;
    if (location->kind == StoreLocation::Kind::Sqlite &&
        std::filesystem::equivalent(o.importSqlite, location->target, ec)) {
        std::cerr << "tarnilo-host: " << o.importSqlite << " is the store it would be copied into\n";
        return 1;
    }
    const auto target = MakeResultsStore(*location);
    if (!target->Open()) {
        std::cerr << "tarnilo-host: " << target->LastError() << "\n";
        return 1;
    }
    std::string error;
    const ImportCounts c = ImportHistory(source, *target, error);
    std::cout << "copied " << c.patientsCopied << " patient(s) and " << c.trainingsCopied << " training(s) from "
              << source.Where() << " into " << target->Where() << "; already there: " << c.patientsThere
              << " patient(s) and " << c.trainingsThere << " training(s)\n";
    if (c.trainingsWithoutPatient > 0) {
        std::cout << "left out " << c.trainingsWithoutPatient << " training(s) that belong to no patient\n";
    }
    for (const std::string& name : c.namesRefused) {
        std::cerr << "tarnilo-host: left out the patient " << name << "\n";
    }
    if (!c.namesRefused.empty()) {
        std::cerr << "tarnilo-host: left out " << c.namesRefused.size() << " patient(s) and their "
                  << c.trainingsOfRefused << " training(s); rename them in the window at the workstation of "
                  << source.Where() << " and run it again to copy them\n";
    }
    if (c.patientsSkipped > 0 || c.trainingsSkipped > 0) {
        std::cout << "skipped " << c.patientsSkipped << " patient(s) and " << c.trainingsSkipped << " training(s) that "
                  << target->Where() << " refused\n";
        for (const std::string& what : c.skipped) std::cerr << "tarnilo-host: skipped " << what << "\n";
    }
    if (!c.complete) {
        std::cerr << "tarnilo-host: the copy stopped: " << error << " (run it again to go on)\n";
        return 1;
    }
    // Running it again would leave out the same (unless the names are
    // changed at the source): the rest is copied, and the status says that
    // not everything is.
    return c.patientsSkipped > 0 || c.trainingsSkipped > 0 || !c.namesRefused.empty() ? 3 : 0;
}

}  // namespace host
