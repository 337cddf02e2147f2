// Font files by family name: "Arial" comes to Liberation Sans, "Verdana" to
// DejaVu Sans, through fontconfig's rules for the machine.
#pragma once

#include <string>

namespace tk {

/// The font file a family name, weight and slant come to.
struct FontFile {
    std::string path;         // empty when nothing matches
    bool boldFace = false;    // the file itself is a bold face
    bool italicFace = false;  // the file itself is an italic or oblique face
};

class FontFinder {
public:
    /// The file for the family (with fontconfig's default sans face when the
    /// family is unknown to it). Safe to call from any thread.
    static FontFile Find(const std::string& family, bool bold, bool italic);

    /// Begins, once per process and on a thread of its own, what the first
    /// lookup would otherwise do itself: a program that will show text calls
    /// it first thing to have its fonts ready sooner.
    static void Prepare();
};

}  // namespace tk
