// Translation of SDL's keys to Windows virtual-key codes.
#include "toolkit/SdlKeyMap.h"

#include "toolkit/VirtualKeys.h"

namespace tk {

namespace {

// Turns SDL key events into Windows virtual-key codes, and SDL's modifier and button masks into
// the toolkit's shift state. A key is tried by its keycode first, through contiguous ranges and
// then a table, and by its physical position last, so what the layout produces wins over where the
// key sits. The functions keep no state, and the two shift functions chain: the result of one can
// be passed to the other to add the buttons.
struct KeyPair {
    SDL_Keycode sdl;
    uint16_t vk;
};

// Several SDL keys may share one code, so left and right Shift, Ctrl and Alt can't be told apart
// afterwards. Each SDL key appears once, so the order of rows doesn't matter.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_MODE, VK_MENU},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

}  // namespace

uint16_t VirtualKeyOf(const SDL_Keysym& key)
{
    const SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<uint16_t>('A' + (sym - SDLK_a));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<uint16_t>('0' + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<uint16_t>(VK_F1 + (sym - SDLK_F1));
    }
    // SDL numbers the keypad from 1 to 9 with 0 after 9, hence the added 1: SDLK_KP_3 gives
    // VK_NUMPAD0 + 1 + 2, which is VK_NUMPAD3. Zero needs its own test, as the formula would give
    // it VK_NUMPAD0 + 10, the code of VK_MULTIPLY.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return static_cast<uint16_t>(VK_NUMPAD0 + 1 + (sym - SDLK_KP_1));
    }
    if (sym == SDLK_KP_0) {
        return VK_NUMPAD0;
    }
    for (const auto& pair : kKeys) {
        if (pair.sdl == sym) {
            return pair.vk;
        }
    }
    // Layouts whose letter keys produce other characters (national letters
    // on the base level): fall back to the key's position.
    const SDL_Scancode sc = key.scancode;
    // Reached only when the keycode matched nothing above. On a Czech layout the key right of 1
    // yields a letter with a caron, and its scancode SDL_SCANCODE_2 still gives '2'.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<uint16_t>('A' + (sc - SDL_SCANCODE_A));
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<uint16_t>('1' + (sc - SDL_SCANCODE_1));
    }
    if (sc == SDL_SCANCODE_0) {
        return '0';
    }
    return 0;
}

ShiftState ShiftStateOf(uint16_t mod)
{
    ShiftState s = 0;
    // The KMOD masks for Shift, Ctrl and Alt join the left and right bits, so a non-zero test
    // accepts either side.
    if ((mod & KMOD_SHIFT) != 0) {
        s |= ssShift;
    }
    if ((mod & KMOD_CTRL) != 0) {
        s |= ssCtrl;
    }
    // AltGr arrives as right Alt or as the mode key, depending on the layout.
    if ((mod & (KMOD_ALT | KMOD_MODE)) != 0) {
        s |= ssAlt;
    }
    return s;
}

ShiftState WithMouseButtons(ShiftState shift, uint32_t mask)
{
    if ((mask & SDL_BUTTON_LMASK) != 0) {
        shift |= ssLeft;
    }
    if ((mask & SDL_BUTTON_RMASK) != 0) {
        shift |= ssRight;
    }
    if ((mask & SDL_BUTTON_MMASK) != 0) {
        shift |= ssMiddle;
    }
    return shift;
}

}  // namespace tk
