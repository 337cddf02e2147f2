// The notice line along the foot of the therapist's window, below everything
// else on it: what the therapist should know or do about the computer the
// window runs on (no sound, nothing that opens the reports). It is made with
// the first notice and shows the latest one.
#pragma once

#include <string>

namespace tk {
class Form;
class Label;
}  // namespace tk

namespace host {

/// Puts the UTF-8 text `pattern`, its "%s" replaced by `value`, on the
/// notice line of `window`. Returns the line's label.
tk::Label* ShowFootNotice(tk::Form& window, const std::string& pattern, const std::string& value);

/// Puts the notice line, when there is one, along the window's foot (after
/// the window changed its size).
void PlaceFootNotice(tk::Form& window);
inline constexpr int kFootNoticeHeight = 18;

/// Says on the notice line that the report written to `path` was not opened
/// because nothing here opens PDF files, and what to install.
tk::Label* ShowNoViewerNotice(tk::Form& window, const std::string& path);

}  // namespace host
