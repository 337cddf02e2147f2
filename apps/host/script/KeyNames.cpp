// Key names and letter strokes.
#include "script/KeyNames.h"

#include <map>

#include "platform/Cp1250.h"
#include "toolkit/VirtualKeys.h"

namespace host {

namespace {

// The Polish letters in CP1250 (small, capital) and the key that writes them
// with Alt.
struct PolishKey {
    // Unsigned, because all these codes lie above 0x7F and would compare as negative numbers in a
    // signed char.
    unsigned char small, capital;
    char key;
};
// No key occurs twice, so the table can be searched by letter and by key alike. X writes ź (0x9F),
// since Z is taken by ż (0xBF).
constexpr PolishKey kPolish[] = {
    {0xB9, 0xA5, 'A'}, {0xE6, 0xC6, 'C'}, {0xEA, 0xCA, 'E'}, {0xB3, 0xA3, 'L'}, {0xF1, 0xD1, 'N'},
    {0xF3, 0xD3, 'O'}, {0x9C, 0x8C, 'S'}, {0x9F, 0x8F, 'X'}, {0xBF, 0xAF, 'Z'},
};

}  // namespace

std::optional<uint16_t> KeyCode(const std::string& rawName)
{
    // Only ASCII letters are folded, so the result does not depend on a locale: "esc" becomes
    // "ESC".
    std::string name;
    for (char c : rawName) {
        name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    // A letter key's code is its capital's ASCII code, so "a" and "A" both give 65. A single digit
    // has no entry below and gives nothing.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        return static_cast<uint16_t>(name[0]);
    }
    static const std::map<std::string, uint16_t> named = {
        {"ENTER", tk::VK_RETURN},    {"ESC", tk::VK_ESCAPE},        {"SPACE", tk::VK_SPACE},
        {"BACK", tk::VK_BACK},       {"DELETE", tk::VK_DELETE},     {"TAB", tk::VK_TAB},
        {"LEFT", tk::VK_LEFT},       {"RIGHT", tk::VK_RIGHT},       {"UP", tk::VK_UP},
        {"DOWN", tk::VK_DOWN},       {"INSERT", tk::VK_INSERT},     {"PAUSE", tk::VK_PAUSE},
        {"NUMPAD0", tk::VK_NUMPAD0}, {"MULTIPLY", tk::VK_MULTIPLY}, {"ADD", tk::VK_ADD},
        {"COMMA", tk::VK_OEM_COMMA}, {"PERIOD", tk::VK_OEM_PERIOD}, {"CTRL", tk::VK_CONTROL},
        {"ALT", tk::VK_MENU},
    };
    auto it = named.find(name);
    if (it == named.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<KeyStroke> StrokeFor(char cp1250)
{
    const auto c = static_cast<unsigned char>(cp1250);
    // Key codes are those of capitals, so 'a' becomes key 'A' without Shift.
    if (c >= 'a' && c <= 'z') {
        return KeyStroke{static_cast<uint16_t>(c - 'a' + 'A'), 0, cp1250};
    }
    if (c >= 'A' && c <= 'Z') {
        return KeyStroke{static_cast<uint16_t>(c), tk::ssShift, cp1250};
    }
    if (c >= '0' && c <= '9') {
        return KeyStroke{static_cast<uint16_t>(c), 0, cp1250};
    }
    if (c == ' ') {
        return KeyStroke{tk::VK_SPACE, 0, cp1250};
    }
    // For example, 0xB9 gives key A with Alt, and its capital 0xA5 gives key A with Alt and Shift.
    for (const PolishKey& p : kPolish) {
        if (c == p.small) {
            return KeyStroke{static_cast<uint16_t>(p.key), tk::ssAlt, cp1250};
        }
        if (c == p.capital) {
            return KeyStroke{static_cast<uint16_t>(p.key), static_cast<tk::ShiftState>(tk::ssAlt | tk::ssShift),
                             cp1250};
        }
    }
    return std::nullopt;
}

// The inverse of StrokeFor: each stroke returned there gives its own character back here.
char CharacterOf(uint16_t key, tk::ShiftState shift)
{
    // Ctrl silences the key even when Alt is held too.
    if ((shift & tk::ssCtrl) != 0) {
        return 0;
    }
    const bool upper = (shift & tk::ssShift) != 0;
    if (key >= 'A' && key <= 'Z') {
        if ((shift & tk::ssAlt) != 0) {
            for (const PolishKey& p : kPolish) {
                if (p.key == static_cast<char>(key)) {
                    return static_cast<char>(upper ? p.capital : p.small);
                }
            }
            // Alt with a letter that has no Polish partner, such as Alt+B, writes nothing.
            return 0;
        }
        return static_cast<char>(upper ? key : key - 'A' + 'a');
    }
    if ((shift & tk::ssAlt) != 0) {
        return 0;
    }
    // Shift with a digit writes nothing, while Shift with the space key still writes a space.
    if (key >= '0' && key <= '9' && !upper) {
        return static_cast<char>(key);
    }
    if (key == tk::VK_SPACE) {
        return ' ';
    }
    return 0;
}

}  // namespace host
