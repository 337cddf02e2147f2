// Whether SDL found a display.
#include "toolkit/SdlVideoDriverCheck.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tk {

namespace {

// SDL's video drivers that open no window anyone can see.
constexpr std::array<std::string_view, 2> kDisplaylessDrivers{"offscreen", "dummy"};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter too: std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits the list at commas, trims spaces and ignores case: for "x11, Dummy" and "dummy" the first
// item fails, the second is trimmed to "Dummy" and matches.
bool Names(std::string_view list, std::string_view name)
{
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ') {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        if (SameName(item, name)) {
            return true;
        }
        // The last item has no comma after it. Without this exit npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<std::string> DisplaylessDriverProblem(const char* current, const char* requested)
{
    const std::string_view driver = current != nullptr ? current : "";
    const bool displayless = std::any_of(kDisplaylessDrivers.begin(), kDisplaylessDrivers.end(),
                                         [&](std::string_view d) { return SameName(d, driver); });
    if (!displayless || (requested != nullptr && Names(requested, driver))) {
        return std::nullopt;
    }
    return "SDL found no display and took its \"" + std::string(driver) + "\" video driver, which shows nothing";
}

// Call it after SDL video has started, since SDL has no current driver to judge before that.
void CheckVideoDriver()
{
    if (auto problem = DisplaylessDriverProblem(SDL_GetCurrentVideoDriver(), SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw NoDisplayError(*problem);
    }
}

}  // namespace tk
