// The three ways the host runs: the therapist's window, the scripted
// headless mode, and the export of the history.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "HostOptions.h"
#include "module/ModuleLibrary.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsStore.h"
#include "results/StoreIdentity.h"
#include "results/StoreLocation.h"

namespace host {

/// The scripted mode's exit status when a training result could not be
/// stored (it waits in the pending journal, or was only in memory).
inline constexpr int kExitNotStored = 3;

/// Runs the host as the options say; the process's exit status.
int RunHost(const HostOptions& options);
int RunHeadless(const HostOptions& options);
int RunExport(const HostOptions& options);
/// The window (MainWindow.cpp).
int RunWindow(const HostOptions& options);

/// The module to load: --module, else kel_Brevanto.so beside the program.
std::string ModulePath(const HostOptions& options);
/// The program path the host reports to the module (--program-dir moves it).
std::string ReportedProgramPath(const HostOptions& options);
/// The store's data folder: --data, else the default one.
std::string DataDir(const HostOptions& options);
/// The results store in use (--store, --data, tarnilo.conf, the default);
/// nothing, after printing why, when the configuration file is bad. The
/// data folder and the journal it uses are tightened when others could
/// read them.
std::optional<StoreLocation> ChosenStore(const HostOptions& options);
/// The chosen store, made but not opened; nothing, after printing why, when
/// the configuration file is bad.
std::unique_ptr<ResultsStore> ChosenResultsStore(const HostOptions& options);

/// The store a training's results go to, with the journal they wait in and
/// the store's identity that the journal's entries name.
struct StoreInUse {
    StoreLocation location;
    std::unique_ptr<ResultsStore> store;  // made, not opened
    std::unique_ptr<PendingJournal> journal;
    std::unique_ptr<StoreIdentity> identity;
};
/// The chosen store in use; nothing, after printing why, when the
/// configuration file is bad.
std::optional<StoreInUse> ChosenStoreInUse(const HostOptions& options);

/// The module to run (ModulePath); nothing, with why in `error`, when it
/// cannot be loaded.
std::unique_ptr<ModuleLibrary> LoadModule(const HostOptions& options, std::string& error);

/// Writes the results still only in memory to standard error, the last
/// place they can go, after a line "tarnilo-host: N result(s) `what`".
void DumpUnsaved(ResultsKeeper& keeper, const std::string& what);

/// What an export reads: the chosen store, opened for reading (a damaged
/// one read-only, for what it still holds), and --patient's number, or
/// nothing for everyone.
struct ExportSource {
    std::unique_ptr<ResultsStore> store;
    std::optional<int64_t> patientId;
};
/// Nothing, after printing why, when the store or the patient cannot be had.
std::optional<ExportSource> OpenExportSource(const HostOptions& options);

}  // namespace host
