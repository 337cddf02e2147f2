// The screen's size and the cursor shown over every window.
#include "toolkit/Screen.h"

#include <algorithm>

namespace tk {

void Screen::SetSize(int width, int height)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Screen::SetCursor(Cursor c)
{
    if (c == cursor_) {
        return;
    }
    cursor_ = c;
    if (OnCursorChanged) {
        OnCursorChanged(c);
    }
}

}  // namespace tk
