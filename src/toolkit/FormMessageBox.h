// A message box drawn by the toolkit itself, for when the system cannot show
// one (no message-box support on the display): a dialog form with the text
// and the buttons the flags ask for, so that no message goes unseen.
#pragma once

#include <string>

namespace tk {

class Application;

/// Shows the box modally (texts in CP1250) and returns the button pressed;
/// Esc or closing the window gives MessageBoxEscapeAnswer.
int ShowFormMessageBox(Application& app, const std::string& text, const std::string& caption, unsigned flags);

}  // namespace tk
