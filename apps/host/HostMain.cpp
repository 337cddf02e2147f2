// Starting the host in its scripted mode or for an export.
#include "HostMain.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "AppDataFolder.h"
#include "CsvExport.h"
#include "EventSink.h"
#include "Json.h"
#include "ModuleLibrary.h"
#include "ModuleSession.h"
#include "ReportCommand.h"
#include "ResultsKeeper.h"
#include "ResultsStore.h"
#include "ScriptBackend.h"
#include "ScriptRunner.h"
#include "StoreHistory.h"
#include "platform/Clock.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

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

std::string DataDir(const HostOptions& o) { return o.dataDir.empty() ? ResultsStore::DefaultDataDir() : o.dataDir; }

int RunHost(const HostOptions& o)
{
    if (!o.exportCsv.empty()) {
        return RunExport(o);
    }
    if (!o.reportPdf.empty()) {
        return RunReport(o);
    }
    return o.headless ? RunHeadless(o) : RunWindow(o);
}

int RunExport(const HostOptions& o)
{
    ResultsStore store(ResultsStore::FileIn(DataDir(o)));
    if (!platform::FileExists(store.Path())) {
        std::cerr << "tarnilo-host: there is no store at " << store.Path() << "\n";
        return 1;
    }
    if (!store.Open()) {
        std::cerr << "tarnilo-host: " << store.LastError() << "\n";
        return 1;
    }
    std::optional<int64_t> patientId;
    if (o.patient) {
        const auto patient = store.FindPatient(*o.patient);
        if (!patient) {
            std::cerr << "tarnilo-host: there is no patient \"" << *o.patient << "\"\n";
            return 1;
        }
        patientId = patient->id;
    }
    const std::string csv = TrainingsCsv(TrainingsInPeriod(store, patientId, o.period));
    if (o.exportCsv == "-") {
        std::cout << csv;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(o.exportCsv, std::ios::binary);
    out << csv;
    out.close();
    if (!out) {
        std::cerr << "tarnilo-host: cannot write " << o.exportCsv << "\n";
        return 1;
    }
    return 0;
}

int RunHeadless(const HostOptions& o)
{
    EventSink events(std::cout);
    auto startupError = [&](const std::string& text) {
        events.Line(JsonObject().Add("event", "error").Add("text", text).Str());
        return 1;
    };
    bool readable = false;
    const std::vector<std::string> lines = ReadScript(o.script, readable);
    if (!readable) {
        return startupError("cannot read the script " + o.script);
    }

    EnsureAppData();
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>(ModulePath(o));
    } catch (const ModuleLoadError& e) {
        return startupError(e.what());
    }

    // Results go to the store only when a data folder is given.
    std::unique_ptr<ResultsStore> store;
    std::unique_ptr<ResultsKeeper> keeper;
    std::optional<int64_t> patientId;
    if (o.dataGiven) {
        store = std::make_unique<ResultsStore>(ResultsStore::FileIn(o.dataDir));
        if (!store->Open()) {
            std::cerr << "tarnilo-host: " << store->LastError() << " (results are kept until it can be written)\n";
        } else if (o.patient) {
            const auto found = store->FindPatient(*o.patient);
            patientId = found ? std::optional<int64_t>(found->id) : store->AddPatient(*o.patient);
        }
        keeper = std::make_unique<ResultsKeeper>(*store);
    }

    const platform::TDateTime start = o.clock ? *o.clock : platform::RealClock().Now();
    auto backendOwned = std::make_unique<ScriptBackend>(start, events);
    ScriptBackend& backend = *backendOwned;
    int status = 0;
    std::string moduleId;
    {
        tk::Application app(std::move(backendOwned));
        app.SetExeName(ReportedProgramPath(o));
        app.SetFormats(platform::RegionalFormats::FromUserLocale());
        app.GetScreen().SetSize(o.screenWidth, o.screenHeight);

        tk::Form* hostForm = app.Make<tk::Form>();
        hostForm->SetName("TarniloHost");
        hostForm->SetCaption("Tarnilo");
        hostForm->SetBounds(0, 0, o.screenWidth, o.screenHeight);
        hostForm->Show();

        ModuleSession session(*module, app);
        moduleId = session.Info().moduleId;
        session.SetResultsHandler([&](const TrainingRecord& record) {
            events.Line(record.ToJson());
            if (keeper && !keeper->Submit(record, patientId, moduleId)) {
                std::cerr << "tarnilo-host: " << keeper->LastError() << " (" << keeper->Pending()
                          << " result(s) kept until the store can be written)\n";
            }
        });
        ScriptRunner runner(app, backend, session, *hostForm, events);
        status = runner.Run(lines);
        session.Finalize();
    }
    if (keeper && !keeper->Retry()) {
        const std::string rest = platform::JoinPath(o.dataDir, "tarnilo-unsaved.jsonl");
        const bool saved = keeper->SaveRest(rest);
        std::cerr << "tarnilo-host: " << keeper->Pending() << " result(s) could not be stored: "
                  << keeper->LastError() << (saved ? "; they are in " + rest : "; they are only in the output above")
                  << "\n";
        if (!saved) {
            keeper->WriteRest(std::cerr);
        }
    }
    return status;
}

}  // namespace host
