// toolkit-demo: one window with every control kind, to try each by hand.
// Every change is reported on standard output, one line each.
// --screenshot FILE draws the window off-screen into a PNG and exits.
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "DemoForm.h"
#include "platform/DateTime.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/SdlBackend.h"

int main(int argc, char** argv)
{
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::cerr << "usage: toolkit-demo [--screenshot FILE]\n";
            return 2;
        }
    }
    try {
        if (!screenshot.empty()) {
            tk::Application app(std::make_unique<tk::HeadlessBackend>(platform::EncodeDate(2026, 1, 5)));
            auto* form = app.Make<demo::DemoForm>(std::cout);
            if (!tk::RenderToPng(*form, screenshot)) {
                std::cerr << "toolkit-demo: cannot write " << screenshot << "\n";
                return 1;
            }
            return 0;
        }
        tk::SdlBackend::Options options;
        options.fullScreen = false;
        tk::Application app(std::make_unique<tk::SdlBackend>(options));
        auto* form = app.Make<demo::DemoForm>(std::cout);
        std::cout << "ready" << std::endl;
        form->ShowModal();
        std::cout << "closed" << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "toolkit-demo: " << e.what() << "\n";
        return 1;
    }
}
