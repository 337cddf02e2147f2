// The notice that sounds cannot be played.
#include "window/SoundNotice.h"

#include "window/FootNotice.h"
#include "window/WindowTexts.h"

namespace host {

tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason)
{
    return ShowFootNotice(window, texts::kNoSound, reason);
}

}  // namespace host
