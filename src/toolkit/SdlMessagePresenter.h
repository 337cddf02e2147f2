// Message boxes as real modal boxes (SDL_ShowMessageBox) with the text, the
// icon kind and the buttons asked for; where the display has none, or no
// window manager would give the box the keyboard, the toolkit's own box.
#pragma once

#include <functional>

#include "toolkit/MessagePresenter.h"

struct SDL_Window;

namespace tk {

class Application;

class SdlMessagePresenter final : public MessagePresenter {
public:
    /// `parentWindow` gives the window the box belongs to (may return null).
    explicit SdlMessagePresenter(std::function<SDL_Window*()> parentWindow) : parentWindow_(std::move(parentWindow)) {}

    /// The application whose forms draw a box when the system cannot.
    void Attach(Application& app) { app_ = &app; }

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowError(const std::string& text) override;

private:
    int SystemMessageBox(SDL_Window* parent, const std::string& text, const std::string& caption, unsigned flags);

    std::function<SDL_Window*()> parentWindow_;
    Application* app_ = nullptr;
};

}  // namespace tk
