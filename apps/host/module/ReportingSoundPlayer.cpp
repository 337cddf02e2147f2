// Reporting sounds before playing them.
#include "module/ReportingSoundPlayer.h"

#include "common/Json.h"
#include "platform/Cp1250.h"

namespace host {

bool ReportingSoundPlayer::Play(const uint8_t* data, size_t size, platform::SoundWait wait, std::string_view label)
{
    // A play without a name is the player being stopped through a null
    // sound, not a sound from the archive.
    if (!label.empty()) {
        events_.Line(JsonObject()
                         .Add("event", "sound")
                         .Add("entry", platform::Cp1250ToUtf8(label))
                         .Add("wait", wait == platform::SoundWait::Wait)
                         .Str());
    }
    return inner_.Play(data, size, wait, label);
}

}  // namespace host
