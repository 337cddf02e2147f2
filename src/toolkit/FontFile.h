// The font file a family name, weight and slant come to.
#pragma once

#include <string>

namespace tk {

struct FontFile {
    std::string path;         // empty when nothing matches
    bool boldFace = false;    // the file itself is a bold face
    bool italicFace = false;  // the file itself is an italic or oblique face

    bool operator==(const FontFile&) const = default;
};

}  // namespace tk
