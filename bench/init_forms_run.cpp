// init-forms-run: one host start as the benchmarks measure it. Loads the
// module library, calls InitializeScriptForms on a headless application
// whose program folder holds the archive, then FinalizeScriptForms, and
// prints how long each call took. Run under /usr/bin/time for the process's
// peak memory; --no-init loads the library and stops, for the baseline.
//
// The host's window measures its own texts before it initialises the
// module, so the process's one font set-up (fontconfig reading its
// configuration, several milliseconds) is done by then. This program does
// the same first, on a font engine of its own, and prints its time apart
// (font_setup_ms); --font-setup-in-init leaves it to the module's call, as
// a program would that shows the module before any text of its own.
// Usage: init-forms-run MODULE PROGRAM_DIR [--no-init | --font-setup-in-init]
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "tarnilo/module.h"
#include "toolkit/Application.h"
#include "toolkit/Font.h"
#include "toolkit/FontEngine.h"
#include "toolkit/HeadlessBackend.h"

namespace {

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: init-forms-run MODULE PROGRAM_DIR [--no-init | --font-setup-in-init]\n");
        return 2;
    }
    const bool init = !(argc > 3 && std::strcmp(argv[3], "--no-init") == 0);
    const bool fontSetupFirst = !(argc > 3 && std::strcmp(argv[3], "--font-setup-in-init") == 0);

    auto app = std::make_unique<tk::Application>(
        std::make_unique<tk::HeadlessBackend>(platform::EncodeDate(2026, 3, 2) + platform::EncodeTime(9, 0, 0, 0)));
    app->SetExeName(std::string(argv[2]) + "/tarnilo-host");

    void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "init-forms-run: %s\n", dlerror());
        return 1;
    }
    auto initialize = reinterpret_cast<InitializeScriptFormsFn>(dlsym(module, "InitializeScriptForms"));
    auto finalize = reinterpret_cast<FinalizeScriptFormsFn>(dlsym(module, "FinalizeScriptForms"));
    if (initialize == nullptr || finalize == nullptr) {
        std::fprintf(stderr, "init-forms-run: entry points missing\n");
        return 1;
    }
    if (init && fontSetupFirst) {
        // The host window's first text: Verdana 9, on an engine that is not
        // the application's, so that none of its fonts is open for the module.
        const auto fontStart = std::chrono::steady_clock::now();
        tk::FontEngine hostWindowFonts;
        tk::Font hostWindowFont;
        hostWindowFont.name = "Verdana";
        hostWindowFont.size = 9;
        hostWindowFonts.TextExtent(hostWindowFont, "Pacjent:");
        std::printf("font_setup_ms %.3f\n", MsSince(fontStart));
    }
    if (init) {
        const auto start = std::chrono::steady_clock::now();
        const int result = initialize(app.get(), &app->GetScreen());
        const double initMs = MsSince(start);
        const auto finalizeStart = std::chrono::steady_clock::now();
        finalize();
        const double finalizeMs = MsSince(finalizeStart);
        std::printf("result %d\ninit_ms %.3f\nfinalize_ms %.3f\n", result, initMs, finalizeMs);
        if (result != 0) {
            dlclose(module);
            return 1;
        }
    }
    dlclose(module);
    return 0;
}
