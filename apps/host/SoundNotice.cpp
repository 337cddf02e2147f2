// The notice that sounds cannot be played.
#include "SoundNotice.h"

#include "FootNotice.h"
#include "WindowTexts.h"

namespace host {

tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason)
{
    return ShowFootNotice(window, texts::kNoSound, reason);
}

}  // namespace host
