// A font as controls carry it: family name, size in points at 96 pixels per
// inch, bold, italic and colour.
#pragma once

#include <string>

#include "toolkit/Types.h"

namespace tk {

struct Font {
    std::string name = "MS Sans Serif";
    int size = 8;  // points
    bool bold = false;
    bool italic = false;
    TColor color = clWindowText;

    /// Character height in pixels (size * 96 / 72, rounded): 8 pt -> 11 px.
    int PixelHeight() const;
    /// Sets the size from a character height in pixels (rounded).
    void SetPixelHeight(int pixels);

    bool operator==(const Font&) const = default;
};

}  // namespace tk
