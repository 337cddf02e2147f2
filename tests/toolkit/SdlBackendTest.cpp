// The SDL backend's own handling of window events, on SDL's window-less
// video driver with the events put into SDL's queue:
// - while a modal form runs, a close request for a window behind it is
//   ignored; the modal form's own window still closes;
// - where the display shows no message boxes, the toolkit's own box comes
//   up and answers the keys pressed in it;
// - a sizeable form's window can be resized, no smaller than the form's
//   least size, and a new size reaches the form as one resize;
// - a file dropped onto a window reaches its form's OnFileDropped (SDL's
//   string freed also where no form takes it).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/SdlBackend.h"

namespace {

struct SdlBackendTest : ::testing::Test {
    std::unique_ptr<tk::Application> app;

    void SetUp() override
    {
        // Over whatever display the environment names; nothing else in
        // these tests opens SDL's video.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        try {
            tk::SdlBackend::Options options;
            options.fullScreen = false;
            options.screenWidth = 800;
            options.screenHeight = 600;
            app = std::make_unique<tk::Application>(std::make_unique<tk::SdlBackend>(options));
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override { app.reset(); }
    tk::SdlBackend& Backend() { return static_cast<tk::SdlBackend&>(app->GetBackend()); }
    tk::Form* MakeForm(const std::string& name)
    {
        auto* form = app->Make<tk::Form>();
        form->SetName(name);
        form->SetBorderStyle(tk::BorderStyle::Dialog);
        form->SetBounds(0, 0, 200, 150);
        return form;
    }
    static void PushKey(SDL_Keycode key)
    {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
        }
    }
    void PushClose(const tk::Form& form)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = SDL_GetWindowID(Backend().WindowOf(form));
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlBackendTest, WhileAModalFormRunsTheWindowsBehindItDoNotClose)
{
    std::vector<std::string> closed;
    tk::Form* main = MakeForm("main");
    tk::Form* dialog = MakeForm("dialog");
    for (tk::Form* f : {main, dialog}) {
        f->OnClose = [&closed](tk::Form& s, tk::CloseAction&) { closed.push_back(s.Name()); };
    }
    main->Show();
    // Both windows are asked to close once the dialog is up: the request
    // for the main window comes first.
    dialog->OnShow = [&](tk::Form&) {
        PushClose(*main);
        PushClose(*dialog);
    };
    EXPECT_EQ(dialog->ShowModal(), tk::mrCancel);
    EXPECT_EQ(closed, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(main->Visible());
    EXPECT_NE(Backend().WindowOf(*main), nullptr);
}

TEST_F(SdlBackendTest, WithoutMessageBoxesOfTheSystemTheToolkitDrawsOne)
{
    // No display for SDL's own boxes (nor for a helper program showing one).
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Esc answers a yes/no box with No; the box is gone afterwards.
    PushKey(SDLK_ESCAPE);
    EXPECT_EQ(app->MessageBox("Zapisać?", "Tarnilo", tk::MB_YESNO), tk::IDNO);
    EXPECT_EQ(app->FindComponent("MessageBox"), nullptr);
    PushKey(SDLK_RETURN);
    EXPECT_EQ(app->MessageBox("Zapisać?", "Tarnilo", tk::MB_YESNO), tk::IDYES);
}

TEST_F(SdlBackendTest, ASizeableFormsWindowResizesAndTheFormFollowsOnce)
{
    tk::Form* form = MakeForm("main");
    form->SetBorderStyle(tk::BorderStyle::Sizeable);
    form->SetClientSize(400, 300);
    form->SetMinClientSize({320, 240});
    std::vector<std::pair<int, int>> sizes;
    form->OnResize = [&](tk::Control& c) { sizes.emplace_back(c.ClientWidth(), c.ClientHeight()); };
    form->Show();
    SDL_Window* window = Backend().WindowOf(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
    int least[2] = {};
    SDL_GetWindowMinimumSize(window, &least[0], &least[1]);
    EXPECT_EQ(least[0], 320);
    EXPECT_EQ(least[1], 240);

    sizes.clear();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.data1 = 640;
    e.window.data2 = 480;
    SDL_PushEvent(&e);
    app->ProcessMessages();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{640, 480}}));
}

TEST_F(SdlBackendTest, AFileDroppedOntoAWindowReachesItsForm)
{
    tk::Form* first = MakeForm("first");
    tk::Form* second = MakeForm("second");
    tk::Form* none = MakeForm("none");
    std::vector<std::string> onFirst, onSecond;
    first->OnFileDropped = [&](const std::string& path) { onFirst.push_back(path); };
    second->OnFileDropped = [&](const std::string& path) { onSecond.push_back(path); };
    for (tk::Form* f : {first, second, none}) {
        f->Show();
    }
    const auto drop = [&](const tk::Form* form, const char* path) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(path);
        e.drop.windowID = form != nullptr ? SDL_GetWindowID(Backend().WindowOf(*form)) : 0;
        SDL_PushEvent(&e);
    };
    drop(second, "/zdjęcia/pies.jpg");
    drop(none, "/zdjęcia/nic.jpg");
    drop(nullptr, "/zdjęcia/donikąd.jpg");
    drop(first, "/zdjęcia/kot.png");
    app->ProcessMessages();
    EXPECT_EQ(onFirst, std::vector<std::string>{"/zdjęcia/kot.png"});
    EXPECT_EQ(onSecond, std::vector<std::string>{"/zdjęcia/pies.jpg"});
}

}  // namespace
