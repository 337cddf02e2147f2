// The notice along the foot of the therapist's window (FootNotice.h) that
// says the patient will hear nothing: no prompts, no recordings, no feedback
// tones. The training itself runs as it would with sound.
#pragma once

#include <string>

namespace platform {
class SdlSoundPlayer;
}  // namespace platform

namespace tk {
class Form;
class Label;
}  // namespace tk

namespace host {

/// Adds the notice to the foot of `window`; `reason` is the system's one-line
/// explanation. Returns the label.
tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason);

/// Tries `sound`'s device once `window`'s loop has put its first frame on
/// the screen, and shows the notice when there is none: the sound system's
/// start is not part of the window's. The device opened then stays open for
/// its few seconds of silence, as one opened before the window would, so
/// that a training's first prompt starts no later.
void CheckSoundAfterFirstFrame(tk::Form& window, platform::SdlSoundPlayer& sound);

}  // namespace host
