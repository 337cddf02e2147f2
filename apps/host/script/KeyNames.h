// Key names of the scripted mode and the keys that write a letter, as the
// Polish programmer's keyboard writes them (Polish letters with Alt).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/Types.h"

namespace host {

/// The virtual-key code of a script key name (A-Z, ENTER, ESC, ...), case
/// ignored; nothing for an unknown name.
std::optional<uint16_t> KeyCode(const std::string& name);

/// The key, its shift state and the CP1250 character typed, for one letter.
struct KeyStroke {
    uint16_t key = 0;
    tk::ShiftState shift = 0;
    char character = 0;
};

/// How one CP1250 character is typed: a letter A-Z (Shift for capitals), a
/// Polish letter with Alt, a digit, a space; nothing for other characters.
std::optional<KeyStroke> StrokeFor(char cp1250);

/// The character a key writes with this shift state (0 for none).
char CharacterOf(uint16_t key, tk::ShiftState shift);

}  // namespace host
