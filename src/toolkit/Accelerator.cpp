// Finding the marked letter of a caption.
#include "toolkit/Accelerator.h"

namespace tk {

namespace {

// The marked character's place in the caption itself, or npos.
size_t MarkedAt(std::string_view caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;  // "&&" shows one "&"
            continue;
        }
        return i + 1;
    }
    return std::string_view::npos;
}

}  // namespace

uint16_t AcceleratorKey(std::string_view caption)
{
    const size_t at = MarkedAt(caption);
    if (at == std::string_view::npos) {
        return 0;
    }
    const char c = caption[at];
    if (c >= 'a' && c <= 'z') {
        return static_cast<uint16_t>(c - 'a' + 'A');
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return static_cast<uint16_t>(c);
    }
    return 0;
}

size_t AcceleratorPosition(std::string_view caption)
{
    const size_t at = MarkedAt(caption);
    if (at == std::string_view::npos) {
        return std::string_view::npos;
    }
    // Every mark before it takes one character out of what is shown.
    size_t shown = 0;
    for (size_t i = 0; i < at; ++i) {
        if (caption[i] == '&') {
            ++i;
        }
        ++shown;
    }
    return shown - 1;
}

}  // namespace tk
