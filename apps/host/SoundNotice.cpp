// The notice that sounds cannot be played.
#include "SoundNotice.h"

#include "WindowTexts.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

namespace host {

namespace {
constexpr int kMargin = 16;
constexpr int kHeight = 18;
}  // namespace

tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason)
{
    auto* notice = window.Make<tk::Label>();
    notice->SetName("LBrakDzwieku");
    notice->SetParent(&window);
    notice->SetBounds(kMargin, window.ClientHeight() - kHeight - 4, window.ClientWidth() - 2 * kMargin, kHeight);
    tk::Font font;
    font.name = "Verdana";
    font.size = 9;
    font.color = tk::RGB(176, 0, 0);
    notice->SetFont(font);
    std::string text = texts::kNoSound;
    text.replace(text.find("%s"), 2, reason);
    notice->SetCaption(Pl(text));
    return notice;
}

}  // namespace host
