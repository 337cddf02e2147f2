// Message boxes as real modal boxes.
#include "toolkit/SdlMessagePresenter.h"

#include <SDL.h>

#include <vector>

#include "platform/Cp1250.h"

namespace tk {

namespace {

struct ButtonSpec {
    int id;
    const char* text;
};

std::vector<ButtonSpec> ButtonsFor(unsigned flags)
{
    switch (flags & 0xFu) {
    case MB_OKCANCEL:
        return {{IDOK, "OK"}, {IDCANCEL, "Anuluj"}};
    case MB_YESNOCANCEL:
        return {{IDYES, "Tak"}, {IDNO, "Nie"}, {IDCANCEL, "Anuluj"}};
    case MB_YESNO:
        return {{IDYES, "Tak"}, {IDNO, "Nie"}};
    case MB_CANCELONLY:
        return {{IDCANCEL, "Anuluj"}};
    default:
        return {{IDOK, "OK"}};
    }
}

Uint32 IconFor(unsigned flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

}  // namespace

int SdlMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    const std::string utf8Text = platform::Cp1250ToUtf8(text);
    const std::string utf8Caption = platform::Cp1250ToUtf8(caption);
    const auto specs = ButtonsFor(flags);

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < specs.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = specs[i].id;
        b.text = specs[i].text;
        if (i == 0) {
            b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (specs[i].id == IDCANCEL || (specs.size() == 1) || (specs[i].id == IDNO && specs.size() == 2)) {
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
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        // No box could be shown (or it was closed): the safe answer.
        return specs.size() == 1 ? specs.front().id : (specs.back().id == IDCANCEL ? IDCANCEL : IDNO);
    }
    return pressed;
}

void SdlMessagePresenter::ShowError(const std::string& text)
{
    MessageBox(text, "Tarnilo", MB_OK | MB_ICONERROR);
}

}  // namespace tk
