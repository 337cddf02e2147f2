// The small event records that a control's dispatch hands to its handlers.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Types.h"

namespace tk {

struct KeyEvent {
    uint16_t key = 0;  // Windows virtual-key code; a handler sets 0 to swallow it
    ShiftState shift = 0;
    bool repeat = false;  // an auto-repeat key down
};

struct TextEvent {
    std::string text;  // CP1250 characters typed
};

struct MouseEvent {
    MouseButton button = MouseButton::Left;
    ShiftState shift = 0;
    int x = 0, y = 0;  // in the receiving control's client coordinates
};

enum class CloseAction { None, Hide, Free, Minimize };

}  // namespace tk
