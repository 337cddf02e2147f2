// The buttons of a message box as its flags ask for them, and the answer a
// box gives when it is dismissed without a button (Esc, closing its window,
// or no box at all).
#pragma once

#include <vector>

namespace tk {

struct MessageBoxButton {
    int id;            // IDOK, IDCANCEL, IDYES or IDNO
    const char* text;  // UTF-8
};

/// The buttons in their order; the first one is the default (Enter).
std::vector<MessageBoxButton> MessageBoxButtonsFor(unsigned flags);

/// Cancel when the box has it, else No, else its only button.
int MessageBoxEscapeAnswer(unsigned flags);

}  // namespace tk
