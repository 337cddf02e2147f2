// The SDL backend: windows, input translation, drawing and waiting.
#include "toolkit/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/FramePainter.h"
#include "toolkit/SdlCanvas.h"
#include "toolkit/SdlKeyMap.h"
#include "toolkit/SdlVideoDriverCheck.h"
#include "toolkit/SdlWindowFocus.h"
#include "toolkit/TextCache.h"
#include "toolkit/TreePainter.h"
#include "toolkit/X11Errors.h"

namespace tk {

namespace {

constexpr int64_t kHintDelayMs = 600;

MouseButton ButtonOf(uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

}  // namespace

SdlBackend::SdlBackend(const Options& options)
    : options_(options), sound_(clock_), messages_([this]() -> SDL_Window* {
          if (app_ == nullptr || app_->ActiveForm() == nullptr) {
              return nullptr;
          }
          return WindowOf(*app_->ActiveForm());
      })
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL video could not start: ") + SDL_GetError());
    }
    try {
        CheckVideoDriver();
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    ReportX11ErrorsAndGoOn();
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_StartTextInput();
    // Files dropped from the desktop reach the form they were dropped on;
    // dropped text and the begin and end of a drop mean nothing here.
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    SDL_EventState(SDL_DROPBEGIN, SDL_DISABLE);
    SDL_EventState(SDL_DROPCOMPLETE, SDL_DISABLE);
    // The screens are 2-D: the software renderer on the window's surface is
    // the faster here, and with no renderer probing OpenGL nothing loads a
    // GL driver (see the README's performance notes).
    accelerated_ = platform::GetEnv("TARNILO_RENDERER").value_or("") == "accelerated";
    reportFirstFrame_ = platform::GetEnv("TARNILO_REPORT_FIRST_FRAME").value_or("") == "1";
    if (!accelerated_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

SdlBackend::~SdlBackend()
{
    for (auto& w : windows_) {
        Destroy(w);
    }
    windows_.clear();
    // The errors of requests still under way go to our handler while it is
    // in place: an ending program ends as it meant to.
    SyncX11(x11Display_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::Attach(Application& app)
{
    app_ = &app;
    messages_.Attach(app);
    int width = options_.screenWidth;
    int height = options_.screenHeight;
    if (width <= 0 || height <= 0) {
        SDL_DisplayMode mode{};
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
        } else {
            width = 1024;
            height = 768;
        }
    }
    app.GetScreen().SetSize(width, height);
    app.GetScreen().OnCursorChanged = [this](Cursor) { ApplyCursor(); };
}

void SdlBackend::ApplyCursor()
{
    const bool hidden = app_ != nullptr && app_->GetScreen().GetCursor() == Cursor::None;
    SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

SdlBackend::Window* SdlBackend::FindById(uint32_t id)
{
    for (auto& w : windows_) {
        if (w.id == id) {
            return &w;
        }
    }
    return nullptr;
}

SdlBackend::Window* SdlBackend::FindByForm(const Form& form)
{
    for (auto& w : windows_) {
        if (w.form == &form) {
            return &w;
        }
    }
    return nullptr;
}

SDL_Window* SdlBackend::WindowOf(const Form& form) const
{
    for (const auto& w : windows_) {
        if (w.form == &form) {
            return w.window;
        }
    }
    return nullptr;
}

void SdlBackend::FormShown(Form& form)
{
    if (FindByForm(form) != nullptr) {
        return;
    }
    const bool borderless = form.GetBorderStyle() == BorderStyle::None;
    const bool maximised = form.GetWindowState() == WindowState::Maximized;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (borderless) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (borderless && maximised && options_.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (form.GetBorderStyle() == BorderStyle::Sizeable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    const int width = std::max(1, form.ClientWidth());
    const int height = std::max(1, form.ClientHeight());
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (form.Position() == FormPosition::Designed) {
        x = form.Left();
        y = form.Top();
    }
    if (maximised) {
        x = 0;
        y = 0;
    }
    const std::string title = platform::Cp1250ToUtf8(form.Caption());
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (x11Display_ == nullptr) x11Display_ = X11DisplayOf(window);
    if (window == nullptr) {
        throw std::runtime_error(std::string("a window could not be opened: ") + SDL_GetError());
    }
    Window created;
    created.form = &form;
    created.window = window;
    created.id = SDL_GetWindowID(window);
    if (accelerated_) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer == nullptr) {
            SDL_DestroyWindow(window);
            throw std::runtime_error(std::string("a window could not be drawn: ") + SDL_GetError());
        }
        created.renderer = renderer;
        created.texts = std::make_unique<TextCache>(renderer);
    } else {
        created.painter = std::make_unique<FramePainter>(app_->Fonts());
        if (!created.painter->SetTarget(SDL_GetWindowSurface(window))) {
            SDL_DestroyWindow(window);
            throw std::runtime_error(std::string("a window could not be drawn: ") + SDL_GetError());
        }
    }
    windows_.push_back(std::move(created));
    if (const Size least = form.MinClientSize(); (flags & SDL_WINDOW_RESIZABLE) != 0 && least.cx > 0 && least.cy > 0) {
        SDL_SetWindowMinimumSize(window, least.cx, least.cy);
    }

    // A full-screen window takes the display's size, whatever was asked.
    int realW = 0;
    int realH = 0;
    SDL_GetWindowSize(window, &realW, &realH);
    if (realW != form.ClientWidth() || realH != form.ClientHeight()) {
        form.SetClientSize(realW, realH);
    }
    form.MarkForRedraw();
    ApplyCursor();
    GiveInputFocus(window);
}

void SdlBackend::Destroy(Window& w)
{
    w.painter.reset();  // its renderer draws on the window's surface
    w.texts.reset();    // textures go before their renderer
    if (w.renderer != nullptr) {
        SDL_DestroyRenderer(w.renderer);
        w.renderer = nullptr;
    }
    if (w.window != nullptr) {
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
    }
}

void SdlBackend::FormHidden(Form& form)
{
    if (hoverForm_ == &form) {
        hoverForm_ = nullptr;
        hover_ = nullptr;
        hintShown_ = false;
        hintPending_ = false;
    }
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.form == &form; });
    if (it != windows_.end()) {
        Destroy(*it);
        windows_.erase(it);
        // The window now in front takes the keyboard back.
        if (app_ != nullptr && app_->ActiveForm() != nullptr) {
            GiveInputFocus(WindowOf(*app_->ActiveForm()));
        }
    }
}

void SdlBackend::FormDestroyed(Form& form)
{
    FormHidden(form);
}

void SdlBackend::Present()
{
    for (auto& w : windows_) {
        if (accelerated_) {
            PresentThroughRenderer(w);
        } else {
            PresentOnSurface(w);
        }
    }
}

void SdlBackend::PresentOnSurface(Window& w)
{
    // A resized window has a new surface (SDL makes it here); the painter
    // then paints everything.
    if (!w.painter->SetTarget(SDL_GetWindowSurface(w.window))) {
        return;
    }
    const std::vector<Rect> painted = w.painter->Paint(*w.form,
                                                       [&](Canvas& canvas, Size size) { PaintHint(w, canvas, size); });
    if (w.exposed) {
        w.exposed = false;
        SDL_UpdateWindowSurface(w.window);
        FramePresented();
        return;
    }
    if (painted.empty()) {
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(painted.size());
    for (const Rect& r : painted) {
        rects.push_back({r.left, r.top, r.Width(), r.Height()});
    }
    SDL_UpdateWindowSurfaceRects(w.window, rects.data(), static_cast<int>(rects.size()));
    FramePresented();
}

void SdlBackend::FramePresented()
{
    if (!reportFirstFrame_) {
        return;
    }
    reportFirstFrame_ = false;
    // Nanoseconds of the wall clock, as `date +%s%N` gives them to the script
    // that started the program.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "first frame presented: %lld ns\n", static_cast<long long>(ns));
    std::fflush(stderr);
}

void SdlBackend::PresentThroughRenderer(Window& w)
{
    // The renderer's back buffer is not kept between frames: every frame
    // paints the whole window.
    if (!w.form->NeedsRedraw() && !w.exposed) {
        return;
    }
    w.exposed = false;
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(w.renderer, nullptr);
    SDL_RenderClear(w.renderer);
    SdlCanvas canvas(w.renderer, app_->Fonts(), Size{outW, outH}, w.texts.get());
    PaintClientArea(*w.form, canvas, Size{outW, outH}, Rect{0, 0, outW, outH});
    canvas.SetOrigin({0, 0});
    canvas.SetClip(Rect{0, 0, outW, outH});
    PaintHint(w, canvas, Size{outW, outH});
    SDL_RenderPresent(w.renderer);
    w.form->MarkRedrawn();
    FramePresented();
}

void SdlBackend::PaintHint(Window& w, Canvas& canvas, Size deviceSize)
{
    if (!hintShown_ || hoverForm_ != w.form) {
        return;
    }
    Control* c = w.form->ControlAt(hoverPoint_);
    if (c == nullptr || c != hover_ || !c->ShowHint() || c->Hint().empty()) {
        return;
    }
    canvas.font = Font{};
    canvas.font.name = "Arial";
    canvas.font.size = 10;
    const Size text = canvas.TextExtent(c->Hint());
    int x = hoverPoint_.x + 12;
    int y = hoverPoint_.y + 20;
    x = std::min(x, deviceSize.cx - text.cx - 8);
    y = std::min(y, deviceSize.cy - text.cy - 6);
    canvas.brush = Brush{clInfoBk, BrushStyle::Solid};
    canvas.pen = Pen{clBlack, 1, PenStyle::Solid};
    canvas.Rectangle(Rect{x, y, x + text.cx + 8, y + text.cy + 6});
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(x + 4, y + 3, c->Hint());
}

void SdlBackend::UpdateHover(Window& w, int x, int y)
{
    hoverPoint_ = {x, y};
    Control* c = w.form->ControlAt(hoverPoint_);
    if (c != hover_ || hoverForm_ != w.form) {
        if (hintShown_) {
            w.form->MarkForRedraw();
        }
        hover_ = c;
        hoverForm_ = w.form;
        hoverSinceMs_ = clock_.TickMs();
        hintShown_ = false;
        // Only a control with a hint to show needs the loop to wake up for it.
        hintPending_ = c != nullptr && c->ShowHint() && !c->Hint().empty();
    }
}

void SdlBackend::Dispatch(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN: {
        keyMod_ = e.key.keysym.mod;
        const uint16_t vk = VirtualKeyOf(e.key.keysym);
        if (vk != 0) {
            app_->KeyDown(vk, ShiftStateOf(e.key.keysym.mod), e.key.repeat != 0);
        }
        break;
    }
    case SDL_KEYUP: {
        keyMod_ = e.key.keysym.mod;
        const uint16_t vk = VirtualKeyOf(e.key.keysym);
        if (vk != 0) {
            app_->KeyUp(vk, ShiftStateOf(e.key.keysym.mod));
        }
        break;
    }
    case SDL_TEXTINPUT: {
        // Control and Alt combinations are commands, not text. AltGr counts
        // as Alt for keys but still types its layout's letters, so only the
        // left Alt without AltGr keeps the text back. The modifiers are those
        // of the key that typed the text: by now they may be released.
        const ShiftState shift = ShiftStateOf(keyMod_);
        if ((shift & ssCtrl) != 0 && (shift & ssAlt) == 0) {
            break;
        }
        if ((keyMod_ & KMOD_LALT) != 0 && (keyMod_ & (KMOD_RALT | KMOD_MODE)) == 0) {
            break;
        }
        const std::string text = platform::Utf8ToCp1250(e.text.text);
        if (!text.empty()) {
            app_->TypeText(text);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Window* w = FindById(e.button.windowID);
        // The side buttons (back, forward) are no buttons the controls know.
        if (w == nullptr || e.button.button == SDL_BUTTON_X1 || e.button.button == SDL_BUTTON_X2) {
            break;
        }
        Form& form = *w->form;
        if (hintShown_) {
            form.MarkForRedraw();
        }
        hintShown_ = false;
        hintPending_ = false;
        const ShiftState shift = WithMouseButtons(ShiftStateOf(static_cast<uint16_t>(SDL_GetModState())),
                                                  SDL_GetMouseState(nullptr, nullptr));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            app_->MouseDown(form, e.button.x, e.button.y, ButtonOf(e.button.button), shift);
        } else {
            app_->MouseUp(form, e.button.x, e.button.y, ButtonOf(e.button.button), shift);
        }
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (Window* w = FindById(e.wheel.windowID)) {
            const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            if (steps != 0) app_->MouseWheel(*w->form, x, y, steps);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (Window* w = FindById(e.motion.windowID)) {
            const ShiftState shift = WithMouseButtons(ShiftStateOf(static_cast<uint16_t>(SDL_GetModState())),
                                                      e.motion.state);
            app_->MouseMove(*w->form, e.motion.x, e.motion.y, shift);
            // The move may have closed or rebuilt the form's window.
            if (Window* still = FindById(e.motion.windowID)) {
                UpdateHover(*still, e.motion.x, e.motion.y);
            }
        }
        break;
    }
    case SDL_WINDOWEVENT: {
        Window* w = FindById(e.window.windowID);
        if (w == nullptr) {
            break;
        }
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (w->painter) {
                w->painter->SetTarget(nullptr);  // SDL gives the window a new surface
            }
            // The form lays itself out again for the new size, once.
            w->form->SetClientSize(e.window.data1, e.window.data2);
            w->form->MarkForRedraw();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The surface still holds the picture: it is only handed again.
            if (w->painter) {
                w->exposed = true;
            } else {
                w->form->MarkForRedraw();
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // While a modal form runs, the windows behind it cannot be closed.
            if (Form* active = app_->ActiveForm(); active != nullptr && active->IsModal() && active != w->form) {
                break;
            }
            w->form->Close();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            if (hintShown_) {
                w->form->MarkForRedraw();
            }
            hover_ = nullptr;
            hoverForm_ = nullptr;
            hintShown_ = false;
            hintPending_ = false;
            break;
        default: break;
        }
        break;
    }
    case SDL_DROPFILE: {
        // SDL hands the path over to us: it is freed whatever becomes of it.
        const std::unique_ptr<char, void (*)(void*)> file(e.drop.file, SDL_free);
        Window* w = FindById(e.drop.windowID);
        if (w != nullptr && file != nullptr) {
            app_->FileDropped(*w->form, file.get());
        }
        break;
    }
    case SDL_QUIT:
        // The whole program is asked to end: every form closes, from the top.
        app_->RequestQuit();
        break;
    default: break;
    }
}

void SdlBackend::PostQuit()
{
    // SDL's queue takes events from any thread; the loop wakes for it.
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void SdlBackend::Poll()
{
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        Dispatch(e);
    }
}

bool SdlBackend::WaitAndDispatch(std::optional<int64_t> deadlineMs)
{
    Present();
    const int64_t now = clock_.TickMs();
    std::optional<int64_t> wake = deadlineMs;
    if (hintPending_ && hoverForm_ != nullptr) {
        const int64_t hintAt = hoverSinceMs_ + kHintDelayMs;
        wake = wake ? std::min(*wake, hintAt) : hintAt;
    }
    // An audio device left open costs CPU time on its own thread even in
    // silence: wake to close it once it is due.
    if (const std::optional<int64_t> closeAt = sound_.CloseDueMs()) {
        wake = wake ? std::min(*wake, *closeAt) : *closeAt;
    }
    // Wait for the next event or the next deadline; never spin.
    int timeout = 0;
    if (wake) {
        timeout = static_cast<int>(std::clamp<int64_t>(*wake - now, 0, 60000));
    } else {
        timeout = 60000;
    }
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeout) != 0) {
        Dispatch(e);
        Poll();
    }
    sound_.CloseIfSilent();
    if (hintPending_ && hoverForm_ != nullptr && clock_.TickMs() >= hoverSinceMs_ + kHintDelayMs) {
        hintPending_ = false;
        // Hit-test again: the control under the pointer may be gone by now.
        Control* c = hoverForm_->ControlAt(hoverPoint_);
        if (c == hover_ && c->ShowHint() && !c->Hint().empty()) {
            hintShown_ = true;
            hoverForm_->MarkForRedraw();
        }
    }
    return true;
}

}  // namespace tk
