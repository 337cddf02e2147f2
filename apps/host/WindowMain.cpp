// Starting the host with its window on the SDL front end.
#include <filesystem>
#include <iostream>
#include <memory>

#include "HostMain.h"
#include "common/AppDataFolder.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Files.h"
#include "platform/QuitSignals.h"
#include "platform/SdlSoundPlayer.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "results/StoreCheck.h"
#include "results/StoreIdentity.h"
#include "results/StoreLocation.h"
#include "results/StoreTexts.h"
#include "tarnilo/Version.h"
#include "toolkit/Application.h"
#include "toolkit/ComposeCache.h"
#include "toolkit/FontFinder.h"
#include "toolkit/SdlBackend.h"
#include "toolkit/SdlVideoDriverCheck.h"
#include "window/MainWindow.h"
#include "window/SoundNotice.h"
#include "window/WindowTexts.h"

namespace host {

int RunWindow(const HostOptions& o)
{
    // SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, the terminal gone)
    // end the program as soon as the window's loop takes the request: a
    // training in front ends as Esc ends it, its result is kept, and every
    // form closes. Taken before SDL starts, which then leaves them to us.
    platform::QuitSignals signals;
    // The environment is settled before the font set-up's thread starts.
    EnsureAppData();
    if (const std::string cache = XdgCacheHome(); !cache.empty()) {
        tk::UseComposeCache(cache + "/Velmor/Tarnilo/compose");
    }
    // The fonts' answers of the last start, or fontconfig's set-up going on
    // while the module and the store open.
    const std::string hostCache = HostCacheFolder();
    tk::FontFinder::Prepare(hostCache.empty() ? std::filesystem::path() : std::filesystem::path(hostCache) / "fonts");
    std::string moduleError;
    const std::unique_ptr<ModuleLibrary> module = LoadModule(o, moduleError);
    if (!module) {
        std::cerr << "tarnilo-host: " << moduleError << "\n";
        return 1;
    }
    const auto inUse = ChosenStoreInUse(o);
    if (!inUse) {
        return 1;
    }
    const StoreLocation& location = inUse->location;
    ResultsStore& store = *inUse->store;
    PendingJournal& journal = *inUse->journal;
    StoreIdentity& identity = *inUse->identity;
    // A server's store: results go to it from a thread of their own, through
    // a store of that thread's own.
    std::unique_ptr<ResultsSender> sender;
    if (store.Remote()) {
        sender = std::make_unique<ResultsSender>([where = location]() { return MakeResultsStore(where); }, journal,
                                                 identity);
    }
    // The whole check of a file store (and its backup of the day) runs on a
    // connection of its own once the window shows what it read; the
    // results' store and the window's follow its verdict.
    // A server's store has no file to check.
    std::shared_ptr<StoreCheck> check;
    if (!store.Remote()) {
        check = std::make_shared<StoreCheck>([where = location]() { return MakeResultsStore(where); });
        store.FollowCheck(check);
    }
    ResultsKeeper keeper(store, journal, identity, sender.get());
    // A server's store is opened by the window's worker and the sender, each
    // on its own thread: a server that hangs holds neither the start nor
    // the window. A file store takes the results here.
    if (!store.Remote() && !store.Open()) {
        std::cerr << "tarnilo-host: " << store.LastError() << "\n";  // the window tells it in Polish
    }
    keeper.Retry();  // what earlier runs could not store
    if (sender) sender->Start();

    tk::SdlBackend::Options options;
    options.fullScreen = !o.windowed;
    if (o.windowed) {
        options.screenWidth = o.windowed->first;
        options.screenHeight = o.windowed->second;
    }
    std::unique_ptr<tk::Application> app;
    try {
        app = std::make_unique<tk::Application>(std::make_unique<tk::SdlBackend>(options));
    } catch (const tk::NoDisplayError& e) {
        std::cerr << "tarnilo-host: no display found: run it on a desktop, or use --headless --script FILE\n"
                  << "tarnilo-host: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tarnilo-host: cannot open the window: " << e.what() << "\n";
        return 1;
    }
    app->SetExeName(ReportedProgramPath(o));
    app->SetFormats(platform::RegionalFormats::FromUserLocale());
    // The request reaches the loop as the backend's own quit event.
    signals.Watch([backend = &app->GetBackend()] { backend->PostQuit(); });
    int status = 0;
    {
        ModuleSession session(*module, *app);
        app->OnQuitRequest = [&session] { session.PressEscOnTraining(); };
        auto* window = app->Make<MainWindow>(
            session,
            [where = location, check]() {
                auto windowStore = MakeResultsStore(where);
                windowStore->FollowCheck(check);
                return windowStore;
            },
            keeper);
        window->SetStoreCheck(check);
        window->SetCaption(Pl(std::string(texts::kWindowTitle) + " " + tarnilo::kVersion));
        // The window's backend plays through SDL audio; without a device the
        // therapist is told so before a training, a moment after the window
        // shows.
        if (auto* sound = dynamic_cast<platform::SdlSoundPlayer*>(&app->Sound())) {
            CheckSoundAfterFirstFrame(*window, *sound);
        }
        window->Start();
        window->ShowModal();
        session.Finalize();

        if (!keeper.Retry() && keeper.InMemory() > 0) {
            // Asked to end by a signal, nobody may be there to answer a box.
            if (!app->QuitRequested()) {
                app->MessageBox(Pl(texts::kUnsavedAtExit + journal.Path()), Pl(texts::kCaption),
                                tk::MB_OK | tk::MB_ICONWARNING);
            }
            status = kExitNotStored;
            DumpUnsaved(keeper, "not stored: " + keeper.LastError());  // the last place they can go
        }
    }
    signals.StopWatching();  // the backend it posts to goes now
    app.reset();
    return status;
}

}  // namespace host
