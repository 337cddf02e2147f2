/*
 * Flattens SDL's pending error, or the caller's fallback when there is none, into a single line of
 * text.
 */
#include "platform/SdlErrorText.h"

#include <SDL.h>

namespace platform {

std::string SdlErrorText(const char* what)
{
    std::string text = SDL_GetError();
    if (text.empty()) {
        text = what;
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace platform
