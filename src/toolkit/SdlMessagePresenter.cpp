// Message boxes as real modal boxes.
#include "toolkit/SdlMessagePresenter.h"

#include <SDL.h>

#include <vector>

#include "platform/Cp1250.h"
#include "toolkit/FormMessageBox.h"
#include "toolkit/MessageBoxButtons.h"
#include "toolkit/SdlWindowFocus.h"
#include "toolkit/SdlWindowManager.h"

namespace tk {

namespace {

Uint32 IconFor(unsigned flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

}  // namespace

int SdlMessagePresenter::SystemMessageBox(SDL_Window* parent, const std::string& text, const std::string& caption,
                                          unsigned flags)
{
    const std::string utf8Text = platform::Cp1250ToUtf8(text);
    const std::string utf8Caption = platform::Cp1250ToUtf8(caption);
    const auto specs = MessageBoxButtonsFor(flags);
    const int escape = MessageBoxEscapeAnswer(flags);

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < specs.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = specs[i].id;
        b.text = specs[i].text;
        if (i == 0) {
            b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (specs[i].id == escape) {
            b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        buttons.push_back(b);
    }

    SDL_MessageBoxData data{};
    data.flags = IconFor(flags);
    data.window = parent;
    data.title = utf8Caption.c_str();
    data.message = utf8Text.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();

    int pressed = -1;
    const int shown = SDL_ShowMessageBox(&data, &pressed);
    GiveInputFocus(data.window);
    if (shown != 0) {
        // The display has no message boxes of its own (X11 without its core
        // fonts, say): the toolkit draws one, so that the message is seen.
        return app_ != nullptr ? ShowFormMessageBox(*app_, text, caption, flags) : escape;
    }
    // Closed without a button: the answer Esc gives.
    return pressed < 0 ? escape : pressed;
}

int SdlMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    SDL_Window* parent = parentWindow_ ? parentWindow_() : nullptr;
    // With no window manager nobody would give the system's box the
    // keyboard: the toolkit's own box is a window of ours, which takes it.
    const int answer = app_ != nullptr && WithoutWindowManager() ? ShowFormMessageBox(*app_, text, caption, flags)
                                                                 : SystemMessageBox(parent, text, caption, flags);
    // Keys that reached the window behind while the box was up are not
    // meant for it: they would answer again what the box has answered. Key
    // releases stay (a screen may wait for the release of a key held).
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_KEYDOWN);
    SDL_FlushEvent(SDL_TEXTEDITING);
    SDL_FlushEvent(SDL_TEXTINPUT);
    return answer;
}

void SdlMessagePresenter::ShowError(const std::string& text)
{
    MessageBox(text, "Tarnilo", MB_OK | MB_ICONERROR);
}

}  // namespace tk
