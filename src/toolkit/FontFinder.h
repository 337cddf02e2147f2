// Font files by family name: "Arial" comes to Liberation Sans, "Verdana" to
// DejaVu Sans, through fontconfig's rules for the machine, or through the
// answers a program keeps between its runs.
#pragma once

#include <filesystem>
#include <string>

#include "toolkit/FontFile.h"

namespace tk {

/// The process's one FontLookup.
class FontFinder {
public:
    /// The file for the family (with fontconfig's default sans face when the
    /// family is unknown to it). Safe to call from any thread.
    static FontFile Find(const std::string& family, bool bold, bool italic);

    /// Called first thing by a program that will show text: answers kept in
    /// `answersFile` (none when empty) are served while they still hold,
    /// else fontconfig is set up on a thread of its own and its answers are
    /// kept there. Without it, every answer comes from fontconfig and nothing
    /// is read or written.
    static void Prepare(const std::filesystem::path& answersFile);
};

}  // namespace tk
