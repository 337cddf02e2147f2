// Starting the host with its window on the SDL front end.
#include <iostream>
#include <memory>

#include "AppDataFolder.h"
#include "HostMain.h"
#include "MainWindow.h"
#include "ModuleLibrary.h"
#include "ModuleSession.h"
#include "ResultsKeeper.h"
#include "ResultsStore.h"
#include "WindowTexts.h"
#include "platform/Files.h"
#include "toolkit/Application.h"
#include "toolkit/FontEngine.h"
#include "toolkit/SdlBackend.h"

namespace host {

int RunWindow(const HostOptions& o)
{
    tk::FontEngine::PrepareFontconfig();  // goes on while the module and the store open
    EnsureAppData();
    std::unique_ptr<ModuleLibrary> module;
    try {
        module = std::make_unique<ModuleLibrary>(ModulePath(o));
    } catch (const ModuleLoadError& e) {
        std::cerr << "tarnilo-host: " << e.what() << "\n";
        return 1;
    }
    const std::string dataDir = DataDir(o);
    ResultsStore store(ResultsStore::FileIn(dataDir));
    const bool storeOpen = store.Open();
    ResultsKeeper keeper(store);

    tk::SdlBackend::Options options;
    options.fullScreen = !o.windowed;
    if (o.windowed) {
        options.screenWidth = o.windowed->first;
        options.screenHeight = o.windowed->second;
    }
    std::unique_ptr<tk::Application> app;
    try {
        app = std::make_unique<tk::Application>(std::make_unique<tk::SdlBackend>(options));
    } catch (const std::exception& e) {
        std::cerr << "tarnilo-host: cannot open the window: " << e.what() << "\n";
        return 1;
    }
    app->SetExeName(ReportedProgramPath(o));
    app->SetFormats(platform::RegionalFormats::FromUserLocale());
    {
        ModuleSession session(*module, *app);
        auto* window = app->Make<MainWindow>(session, store, keeper);
        if (!storeOpen) {
            app->MessageBox(Pl(std::string("Nie można otworzyć bazy wyników:\n") + store.LastError()),
                            Pl(texts::kCaption), tk::MB_OK | tk::MB_ICONERROR);
        }
        window->Start();
        window->ShowModal();
        session.Finalize();

        if (!keeper.Retry()) {
            const std::string rest = platform::JoinPath(dataDir, "tarnilo-unsaved.jsonl");
            const bool saved = keeper.SaveRest(rest);
            std::string text = saved ? texts::kUnsavedAtExit : texts::kUnsavedLost;
            text.replace(text.find("%s"), 2, rest);
            app->MessageBox(Pl(text), Pl(texts::kCaption), tk::MB_OK | tk::MB_ICONWARNING);
            std::cerr << "tarnilo-host: " << keeper.Pending() << " result(s) not stored: " << keeper.LastError()
                      << "\n";
            if (!saved) {
                keeper.WriteRest(std::cerr);  // the last place they can go
            }
        }
    }
    app.reset();
    return 0;
}

}  // namespace host
