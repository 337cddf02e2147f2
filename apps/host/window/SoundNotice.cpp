// The notice that sounds cannot be played.
#include "window/SoundNotice.h"

#include "platform/SdlSoundPlayer.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"
#include "window/FootNotice.h"
#include "window/WindowTexts.h"

namespace host {

tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason)
{
    return ShowFootNotice(window, texts::kNoSound, reason);
}

void CheckSoundAfterFirstFrame(tk::Form& window, platform::SdlSoundPlayer& sound)
{
    // A modal loop presents its frame before it runs a timer that is due, so
    // a timer's first run comes after the first frame; it runs once.
    auto* check = window.Make<tk::Timer>();
    check->SetInterval(1);
    check->OnTimer = [&window, &sound](tk::Timer& timer) {
        timer.SetEnabled(false);
        if (!sound.HasDevice()) ShowSoundNotice(window, sound.DeviceProblem());
    };
}

}  // namespace host
