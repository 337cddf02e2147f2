// Message box buttons and the answer without one.
#include "toolkit/MessageBoxButtons.h"

#include "toolkit/MessagePresenter.h"

namespace tk {

// Maps a box's flags to its buttons by the low four bits alone, so icon bits change nothing: 0x24
// gives Tak and Nie. The dismissal answer is picked from that same list.
std::vector<MessageBoxButton> MessageBoxButtonsFor(unsigned flags)
{
    switch (flags & 0xFu) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Anuluj"}};
    case MB_YESNOCANCEL: return {{IDYES, "Tak"}, {IDNO, "Nie"}, {IDCANCEL, "Anuluj"}};
    case MB_YESNO: return {{IDYES, "Tak"}, {IDNO, "Nie"}};
    case MB_CANCELONLY: return {{IDCANCEL, "Anuluj"}};
    default: return {{IDOK, "OK"}};
    }
}

int MessageBoxEscapeAnswer(unsigned flags)
{
    const auto buttons = MessageBoxButtonsFor(flags);
    if (buttons.size() == 1) {
        return buttons.front().id;
    }
    // Relies on Cancel being last in each list that has it.
    return buttons.back().id == IDCANCEL ? IDCANCEL : IDNO;
}

}  // namespace tk
