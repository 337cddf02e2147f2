// The notice along the foot of the therapist's window (FootNotice.h) that
// says the patient will hear nothing: no prompts, no recordings, no feedback
// tones. The training itself runs as it would with sound.
#pragma once

#include <string>

namespace tk {
class Form;
class Label;
}  // namespace tk

namespace host {

/// Adds the notice to the foot of `window`; `reason` is the system's one-line
/// explanation. Returns the label.
tk::Label* ShowSoundNotice(tk::Form& window, const std::string& reason);

}  // namespace host
