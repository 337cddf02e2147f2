// Translation of SDL's keys and modifier state to Windows virtual-key codes
// and the toolkit's shift state. AltGr counts as Alt.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "toolkit/Types.h"

namespace tk {

/// The virtual-key code of an SDL key (0 for keys without one).
uint16_t VirtualKeyOf(const SDL_Keysym& key);
/// Shift, control and alt of SDL's modifier state.
ShiftState ShiftStateOf(uint16_t sdlModifiers);
/// Adds the mouse buttons held to a shift state.
ShiftState WithMouseButtons(ShiftState shift, uint32_t sdlButtonMask);

}  // namespace tk
