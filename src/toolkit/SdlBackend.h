// The SDL backend: every visible top-level form is an SDL window, drawn with
// the same painting code as the off-screen renderer. The screens are 2-D, so
// a window is drawn by SDL's software renderer straight into its own surface,
// and a frame repaints and shows only the places that changed (none: no
// frame); TARNILO_RENDERER=accelerated draws through SDL's own choice of
// renderer instead (OpenGL where there is one), the whole window per frame.
// Between events the loop sleeps in SDL_WaitEventTimeout until the next event,
// the next timer deadline or the time to close an audio device left silent
// (SdlSoundPlayer). TARNILO_REPORT_FIRST_FRAME=1 prints the wall
// clock time at which the first frame was handed to the display, for the
// start-up benchmark.
#pragma once

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SdlSoundRecorder.h"
#include "toolkit/Backend.h"
#include "toolkit/SdlMessagePresenter.h"
#include "toolkit/Types.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tk {

class Canvas;
class Control;
class FramePainter;
class TextCache;

class SdlBackend final : public Backend {
public:
    struct Options {
        /// A borderless maximised form fills the whole display; off, it is
        /// a window of the screen size below.
        bool fullScreen = true;
        /// The screen size the application reports (0: the display's).
        int screenWidth = 0;
        int screenHeight = 0;
    };

    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    platform::Clock& GetClock() override { return clock_; }
    platform::SoundPlayer& Sound() override { return sound_; }
    MessagePresenter& Messages() override { return messages_; }
    platform::SoundRecorder* Microphone() override { return &microphone_; }

    void Attach(Application& app) override;
    bool WaitAndDispatch(std::optional<int64_t> deadlineMs) override;
    void Poll() override;
    void PostQuit() override;
    void FormShown(Form& form) override;
    void FormHidden(Form& form) override;
    void FormDestroyed(Form& form) override;
    void Present() override;

    /// The window of a form (null when it has none).
    SDL_Window* WindowOf(const Form& form) const;

private:
    struct Window {
        Form* form = nullptr;
        SDL_Window* window = nullptr;
        uint32_t id = 0;
        // Drawing on the window's own surface: a software renderer there,
        // only the changed places painted and handed to the display.
        std::unique_ptr<FramePainter> painter;
        bool exposed = false;  // the display lost the picture: hand it all again
        // Drawing through SDL's chosen renderer (TARNILO_RENDERER=accelerated):
        // the whole window painted on every frame.
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<TextCache> texts;
    };

    Window* FindById(uint32_t id);
    Window* FindByForm(const Form& form);
    void Destroy(Window& w);
    void Dispatch(const SDL_Event& e);
    void UpdateHover(Window& w, int x, int y);
    void PaintHint(Window& w, Canvas& canvas, Size deviceSize);
    void PresentOnSurface(Window& w);
    void PresentThroughRenderer(Window& w);
    void ApplyCursor();
    void FramePresented();

    Options options_;
    bool accelerated_ = false;       // windows draw through SDL's renderer, not their surface
    bool reportFirstFrame_ = false;  // TARNILO_REPORT_FIRST_FRAME=1, until it is reported
    platform::RealClock clock_;
    platform::SdlSoundPlayer sound_;
    platform::SdlSoundRecorder microphone_;
    SdlMessagePresenter messages_;
    Application* app_ = nullptr;
    std::vector<Window> windows_;
    void* x11Display_ = nullptr;  // SDL's X display, once it made a window (for the quit)
    uint16_t keyMod_ = 0;         // modifiers of the last key event

    // Tooltips: the control under the pointer and since when.
    Control* hover_ = nullptr;
    Form* hoverForm_ = nullptr;
    Point hoverPoint_{};
    int64_t hoverSinceMs_ = 0;
    bool hintShown_ = false;
    bool hintPending_ = false;  // a hint is due once the pointer rests
};

}  // namespace tk
