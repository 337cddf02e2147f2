// The screen: its size in pixels, pixels per inch, and the cursor shown over
// every window (Cursor::None hides the mouse pointer, for touch screens).
#pragma once

#include <functional>

#include "toolkit/Types.h"

namespace tk {

class Screen {
public:
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    int PixelsPerInch() const { return 96; }

    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor c);

    /// The backend listens to cursor changes.
    std::function<void(Cursor)> OnCursorChanged;

private:
    int width_ = 1024;
    int height_ = 768;
    Cursor cursor_ = Cursor::Default;
};

}  // namespace tk
