// Starting the host in its scripted mode or for an export.
#include "HostMain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "ImportCommand.h"
#include "OwnWordsCommand.h"
#include "ReportCommand.h"
#include "SpreadsheetCommand.h"
#include "common/AppDataFolder.h"
#include "common/EventSink.h"
#include "common/Json.h"
#include "common/PatientName.h"
#include "module/ControlStateRestore.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "module/PatientPanel.h"
#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/QuitSignals.h"
#include "results/CsvExport.h"
#include "results/PendingJournal.h"
#include "results/PrivateData.h"
#include "results/ResultsKeeper.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreHistory.h"
#include "results/StoreIdentity.h"
#include "script/ScriptBackend.h"
#include "script/ScriptReader.h"
#include "script/ScriptRunner.h"
#include "script/StoppableInput.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"
#include "words/RunMaterial.h"

namespace host {

std::string ModulePath(const HostOptions& o)
{
    return o.module.empty() ? platform::JoinPath(platform::FolderOf(platform::ExecutablePath()), "kel_Brevanto.so")
                            : o.module;
}

std::string ReportedProgramPath(const HostOptions& o)
{
    return o.programDir.empty() ? platform::ExecutablePath() : platform::JoinPath(o.programDir, "tarnilo-host");
}

std::string DataDir(const HostOptions& o)
{
    return o.dataDir.empty() ? SqliteResultsStore::DefaultDataDir() : o.dataDir;
}

std::optional<StoreLocation> ChosenStore(const HostOptions& o)
{
    try {
        StoreLocation location = ChooseStoreLocation(o.store, DataDir(o), o.dataGiven);
        KeepDataPrivate(location, DataDir(o), std::cerr);
        return location;
    } catch (const std::invalid_argument& e) {
        std::cerr << "tarnilo-host: " << e.what() << "\n";
        return std::nullopt;
    }
}

std::unique_ptr<ResultsStore> ChosenResultsStore(const HostOptions& o)
{
    const auto location = ChosenStore(o);
    return location ? MakeResultsStore(*location) : nullptr;
}

std::optional<StoreInUse> ChosenStoreInUse(const HostOptions& o)
{
    auto location = ChosenStore(o);
    if (!location) return std::nullopt;
    StoreInUse in{*location, MakeResultsStore(*location), nullptr, nullptr};
    const std::string journalFolder = JournalFolder(in.location, DataDir(o));
    in.journal = std::make_unique<PendingJournal>(PendingJournal::FileIn(journalFolder));
    in.identity = std::make_unique<StoreIdentity>(StoreLocationKey(in.location), journalFolder);
    return in;
}

std::unique_ptr<ModuleLibrary> LoadModule(const HostOptions& o, std::string& error)
{
    try {
        return std::make_unique<ModuleLibrary>(ModulePath(o));
    } catch (const ModuleLoadError& e) {
        error = e.what();
        return nullptr;
    }
}

void DumpUnsaved(ResultsKeeper& keeper, const std::string& what)
{
    std::cerr << "tarnilo-host: " << keeper.InMemory() << " result(s) " << what << "\n";
    keeper.WriteRest(std::cerr);
}

namespace {

/// The patient of a scripted run: the stored one of that name (or of the
/// name as written, stored so by an older version), else one known from
/// what waits, else a new identity (stored with its first result).
PatientIdentity ScriptedPatient(ResultsStore& store, ResultsKeeper& keeper, const std::string& name,
                                const std::string& asGiven)
{
    if (asGiven != name && !store.FindPatient(name) && store.LastReadComplete()) {
        if (const auto old = store.FindPatient(asGiven)) return {old->uid, old->name};
    }
    if (store.Writable()) {
        if (const auto stored = store.EnsurePatient({NewUid(), name})) return {stored->uid, stored->name};
    }
    if (const auto found = store.FindPatient(name)) return {found->uid, found->name};
    if (const auto waiting = keeper.WaitingPatient(name)) return *waiting;
    return {NewUid(), name};
}

const char* KeptName(KeptIn kept)
{
    switch (kept) {
    case KeptIn::Store: return "store";
    case KeptIn::Journal: return "journal";
    case KeptIn::Refused: return "refused";
    case KeptIn::Memory: break;
    }
    return "memory";
}

/// A `refused` event for each entry the store refused since the last call.
void TellRefused(ResultsKeeper& keeper, EventSink& events)
{
    for (const RefusedEntry& r : keeper.TakeRefused()) {
        events.Line(JsonObject()
                        .Add("event", "refused")
                        .Add("resultId", r.entry.resultId)
                        .Add("patient", r.entry.patient.name)
                        .Add("reason", r.reason)
                        .Add("file", keeper.RefusedFile().Path())
                        .Str());
        std::cerr << "tarnilo-host: the store refused a " << (r.entry.record ? "result" : "patient")
                  << " for good: " << r.reason << " (set aside in " << keeper.RefusedFile().Path() << ")\n";
    }
}

/// A `waiting` event for each store that results wait for: the one in use,
/// and others whose entries share the journal.
void TellWaiting(ResultsKeeper& keeper, const ResultsStore& store, EventSink& events)
{
    auto tell = [&](const std::string& where, size_t results, bool inUse) {
        events.Line(JsonObject()
                        .Add("event", "waiting")
                        .Add("store", where)
                        .Add("inUse", inUse)
                        .Add("results", static_cast<int>(results))
                        .Add("journal", keeper.Journal().Path())
                        .Str());
        if (!inUse) {
            std::cerr << "tarnilo-host: " << results << " result(s) in " << keeper.Journal().Path()
                      << " wait for another store: " << where << "\n";
        }
    };
    if (keeper.Pending() > 0) tell(store.Where(), keeper.Pending(), true);
    for (const WaitingElsewhere& w : keeper.Elsewhere()) tell(w.where, w.results, false);
}

/// Puts the panel back as built and then the patient's last settings into
/// it, as the window's chooser does.
void RestoreScriptedPatient(ResultsKeeper& keeper, const PatientIdentity& patient, std::optional<int64_t> storedId,
                            const PatientPanel& patientPanel, tk::Panel& panel, EventSink& events)
{
    const auto props = keeper.LastSettings(patient, storedId);
    const RestoreReport report = patientPanel.SwitchTo(panel, props ? std::optional<std::string>(
                                                                          platform::Utf8ToCp1250(*props))
                                                                    : std::nullopt);
    if (!props) return;
    std::string skipped = "[";
    for (const std::string& why : report.skipped) {
        skipped += (skipped.size() > 1 ? "," : "") + JsonQuote(why);
    }
    events.Line(JsonObject()
                    .Add("event", "restore")
                    .Add("patient", patient.name)
                    .Add("applied", static_cast<int>(report.applied.size()))
                    .AddRaw("skipped", skipped + "]")
                    .Str());
}

/// The material of a scripted run for its patient, with the own words
/// read from the run's store or, without one, from the chosen store (where
/// the clinic keeps them). Nothing, with why in `error`, when it cannot be
/// had.
std::optional<RunMaterial> ScriptedMaterial(const HostOptions& o, ResultsStore* runStore, PatientIdentity patient,
                                            std::optional<int64_t> storedPatient, std::string& error)
{
    const std::string programPath = ReportedProgramPath(o);
    std::unique_ptr<ResultsStore> chosen;
    ResultsStore* store = runStore;
    if (o.material != MaterialChoice::Standard && store == nullptr) {
        chosen = ChosenResultsStore(o);
        if (!chosen) {
            error = "the store of the own words cannot be chosen";
            return std::nullopt;
        }
        store = chosen.get();
        if (store->Exists() && !store->Open() && !store->IsOpen()) {
            error = "the own words cannot be read: " + store->LastError();
            return std::nullopt;
        }
        auto found = store->IsOpen() ? FindNamedPatient(*store, *o.patient, o.patientAsGiven) : std::nullopt;
        patient = {found ? found->uid : std::string(), found ? found->name : *o.patient};
        if (found) storedPatient = found->id;
    }
    if (o.material == MaterialChoice::Standard || !storedPatient) {
        // A patient who was never stored has no own words.
        return PrepareRunMaterial({}, patient.name, patient.uid, o.material, programPath, error);
    }
    const Patient stored{.id = *storedPatient, .name = patient.name, .uid = patient.uid};
    return PrepareRunMaterial(*store, stored, o.material, programPath, error);
}

}  // namespace

int RunHost(const HostOptions& o)
{
    if (!o.exportCsv.empty()) {
        return RunExport(o);
    }
    if (!o.exportXlsx.empty()) {
        return RunSpreadsheetExport(o);
    }
    if (!o.reportPdf.empty()) {
        return RunReport(o);
    }
    if (!o.importSqlite.empty()) {
        return RunImport(o);
    }
    if (!o.ownWords.empty()) {
        return RunOwnWords(o);
    }
    return o.headless ? RunHeadless(o) : RunWindow(o);
}

std::optional<ExportSource> OpenExportSource(const HostOptions& o)
{
    auto storeOwned = ChosenResultsStore(o);
    if (!storeOwned) {
        return std::nullopt;
    }
    ExportSource source{std::move(storeOwned), std::nullopt};
    // What a damaged store still holds is exported, and the exit status says
    // it is not all.
    if (!OpenStoreForReading(*source.store, true)) {
        return std::nullopt;
    }
    if (o.patient) {
        const auto patient = FindNamedPatient(*source.store, *o.patient, o.patientAsGiven);
        if (!patient) {
            return std::nullopt;
        }
        source.patientId = patient->id;
    }
    return source;
}

int RunExport(const HostOptions& o)
{
    const auto source = OpenExportSource(o);
    if (!source) {
        return 1;
    }
    ResultsStore& store = *source->store;
    const std::optional<int64_t> patientId = source->patientId;
    // Rows are written as they are read: the memory used does not grow
    // with the history. Only its owner may read the file: sharing it is the
    // user's decision.
    FILE* out = stdout;
    if (o.exportCsv != "-") {
        const int fd = platform::OpenPrivateFile(o.exportCsv, O_WRONLY | O_TRUNC);
        out = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
        if (out == nullptr) {
            std::cerr << "tarnilo-host: cannot write " << o.exportCsv << ": " << std::strerror(errno) << "\n";
            if (fd >= 0) ::close(fd);
            return 1;
        }
    }
    auto write = [out](const std::string& text) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size();
    };
    bool written = write(CsvHeader());
    size_t rows = 0;
    // What could be read is written out, but never passed off as the whole history.
    const bool complete = EachTrainingInPeriod(store, patientId, o.period, [&](PatientTraining& t) {
        ++rows;
        written = write(CsvRow(t));
        return written;
    });
    const int why = errno;
    written = std::fflush(out) == 0 && written;
    if (out != stdout) written = std::fclose(out) == 0 && written;
    int status = 0;
    if (!written) {
        std::cerr << "tarnilo-host: cannot write " << (o.exportCsv == "-" ? "the output" : o.exportCsv) << ": "
                  << std::strerror(why != 0 ? why : errno) << "\n";
        status = 1;
    } else if (!complete) {
        std::cerr << "tarnilo-host: the history is incomplete (" << rows
                  << " training(s) could be read): " << store.LastError() << "\n";
        status = 1;
    }
    return status;
}

int RunHeadless(const HostOptions& o)
{
    EventSink events(std::cout);
    auto startupError = [&](const std::string& text) {
        events.Line(JsonObject().Add("event", "error").Add("text", text).Str());
        return 1;
    };
    // SIGTERM, SIGINT and SIGHUP end the run after the line in hand: a
    // training in front ends as Esc ends it and its result is kept, and the
    // exit status is the run's own. The script's reads wait on them too.
    platform::QuitSignals signals;
    // Read as it runs, line by line: a large script costs no memory.
    ScriptReader script(std::make_unique<StoppableInput>(o.script, signals.Fd()));
    if (!script.Readable()) {
        return startupError("cannot read the script " + o.script);
    }

    EnsureAppData();
    std::string moduleError;
    const std::unique_ptr<ModuleLibrary> module = LoadModule(o, moduleError);
    if (!module) {
        return startupError(moduleError);
    }

    // Results go to the store only when a data folder or a store is given
    // (and then always with their patient).
    std::unique_ptr<ResultsStore> store;
    std::unique_ptr<PendingJournal> journal;
    std::unique_ptr<StoreIdentity> identity;
    std::unique_ptr<ResultsKeeper> keeper;
    PatientIdentity patient;
    std::optional<int64_t> storedPatient;
    if (o.dataGiven || o.store) {
        auto inUse = ChosenStoreInUse(o);
        if (!inUse) return 64;
        store = std::move(inUse->store);
        journal = std::move(inUse->journal);
        identity = std::move(inUse->identity);
        keeper = std::make_unique<ResultsKeeper>(*store, *journal, *identity);
        // The scripted mode shows no window to wait for: the whole check
        // (and the day's backup) runs before the script.
        if (!store->Open() || !store->CheckWhole()) {
            std::cerr << "tarnilo-host: " << store->LastError() << " (results go to " << journal->Path()
                      << " until it can be written)\n";
        }
        keeper->Retry();  // what earlier runs could not store
        TellRefused(*keeper, events);
        patient = ScriptedPatient(*store, *keeper, o.patient.value_or(""), o.patientAsGiven);
        if (const auto found = store->FindPatientByUid(patient.uid)) storedPatient = found->id;
    }
    // The module reads its archive when it is initialised: the material is
    // ready, or the run refused, before the script starts.
    std::string materialError;
    const auto material = ScriptedMaterial(o, store.get(), patient, storedPatient, materialError);
    if (!material) {
        return startupError(materialError);
    }
    if (o.patient) {
        events.Line(JsonObject()
                        .Add("event", "material")
                        .Add("patient", keeper ? patient.name : *o.patient)
                        .Add("material", MaterialName(material->choice))
                        .Add("ownWords", static_cast<int64_t>(material->ownWords))
                        .Add("archive", StandardArchiveOf(material->programPath))
                        .Str());
    }

    const platform::TDateTime start = o.clock ? *o.clock : platform::RealClock().Now();
    auto backendOwned = std::make_unique<ScriptBackend>(start, events);
    ScriptBackend& backend = *backendOwned;
    int status = 0;
    bool unstored = false;
    std::string moduleId;
    {
        tk::Application app(std::move(backendOwned));
        app.SetExeName(material->programPath);
        app.SetFormats(platform::RegionalFormats::FromUserLocale());
        app.GetScreen().SetSize(o.screenWidth, o.screenHeight);

        tk::Form* hostForm = app.Make<tk::Form>();
        hostForm->SetName("TarniloHost");
        hostForm->SetCaption("Tarnilo");
        hostForm->SetBounds(0, 0, o.screenWidth, o.screenHeight);
        hostForm->Show();

        ModuleSession session(*module, app);
        moduleId = session.Info().moduleId;
        session.SetResultsHandler(WithMaterial(material->choice, [&](const TrainingRecord& record) {
            if (!keeper) {
                events.Line(record.ToJson());
                return;
            }
            // Told only once the store has answered, so that a reader of the
            // events never counts a result as stored that is not.
            const PendingResult result = PendingResult::Of(record, patient, moduleId);
            const KeptIn kept = keeper->Submit(result);
            events.Line(JsonObject()
                            .Merge(record.ToJson())
                            .Add("stored", kept == KeptIn::Store)
                            .Add("kept", KeptName(kept))
                            .Add("resultId", result.resultId)
                            .Str());
            if (kept != KeptIn::Store) {
                unstored = true;
            }
            if (kept == KeptIn::Journal || kept == KeptIn::Memory) {
                const std::string where = kept == KeptIn::Journal ? "it waits in " + journal->Path()
                                                                  : std::string("kept in memory");
                std::cerr << "tarnilo-host: the result was not stored: " << keeper->LastError() << " (" << where
                          << ")\n";
            }
            TellRefused(*keeper, events);
        }));
        ScriptRunner runner(app, backend, session, *hostForm, events);
        runner.SetQuitCheck([&signals] { return signals.Received().has_value(); });
        app.OnQuitRequest = [&session] { session.PressEscOnTraining(); };
        PatientPanel patientPanel;
        if (keeper) {
            runner.SetAfterInit([&] {
                patientPanel.TakeDefaults(*session.Panel());
                RestoreScriptedPatient(*keeper, patient, storedPatient, patientPanel, *session.Panel(), events);
            });
            // `patient NAME`: the next results go to that patient, whose
            // settings the panel takes as the window's chooser gives them.
            runner.SetPatientSwitch([&](const std::string& given, std::string& why) {
                // The archive was composed for the first patient and is read
                // once: another patient's results would carry their words.
                if (material->choice != MaterialChoice::Standard) {
                    why = std::string("a run with --material ") + MaterialName(material->choice) +
                          " trains one patient's own words";
                    return false;
                }
                const NormalName name = NormaliseName(given);
                if (name.problem != NameProblem::None) {
                    why = "\"" + PrintableName(given) + "\" cannot be a patient's name";
                    return false;
                }
                patient = ScriptedPatient(*store, *keeper, name.text, given);
                storedPatient.reset();
                if (const auto found = store->FindPatientByUid(patient.uid)) storedPatient = found->id;
                if (storedPatient && store->Writable()) store->MarkUsed(*storedPatient);
                events.Line(JsonObject().Add("event", "patient").Add("patient", patient.name).Str());
                if (session.Initialized() && session.Panel() != nullptr && patientPanel.HasDefaults()) {
                    RestoreScriptedPatient(*keeper, patient, storedPatient, patientPanel, *session.Panel(), events);
                }
                return true;
            });
        }
        status = runner.Run(script);
        session.Finalize();
    }
    // A server lost during the run is asked once more before the results
    // that waited are sent; a file store opens itself again when it can.
    if (keeper && store->Remote() && !store->Writable()) {
        store->Open();
    }
    if (keeper && !keeper->Retry() && keeper->InMemory() > 0) {
        DumpUnsaved(*keeper, "could be written neither to the store nor to " + journal->Path() + ": " +
                                 keeper->LastError() + "; here they are:");
    }
    if (keeper) {
        TellRefused(*keeper, events);
        TellWaiting(*keeper, *store, events);
    }
    // A result that could not be stored is worth more than the script's own status.
    if (unstored) {
        status = kExitNotStored;
    }
    return status;
}

}  // namespace host
