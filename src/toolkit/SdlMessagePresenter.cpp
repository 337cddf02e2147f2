// Message boxes as real modal boxes.
#include "toolkit/SdlMessagePresenter.h"

#include <SDL.h>

#include <vector>

#include "platform/Cp1250.h"
#include "toolkit/FormMessageBox.h"
#include "toolkit/MessageBoxButtons.h"
#include "toolkit/SdlWindowFocus.h"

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

int SdlMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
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
    data.window = parentWindow_ ? parentWindow_() : nullptr;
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

void SdlMessagePresenter::ShowError(const std::string& text)
{
    MessageBox(text, "Tarnilo", MB_OK | MB_ICONERROR);
}

}  // namespace tk
