// Message boxes and the application's error display, through one presenter:
// a real box on the SDL backend; recorded and answered on the headless one.
#pragma once

#include <string>

namespace tk {

/// Buttons and icon of a message box, as the system's flags give them.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    /// One Cancel button alone (the toolkit's own; the system has no such style).
    MB_CANCELONLY = 0x7,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

/// Button identifiers a box returns.
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    /// Shows a modal box (texts in CP1250) and returns the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    /// The application's error display: an error box with one OK button.
    virtual void ShowError(const std::string& text) = 0;
};

}  // namespace tk
