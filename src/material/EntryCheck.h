// Whether an archive entry can be shown or played: decoded by the module's
// own decoders (JPEG, bitmap) and judged by the players' rule for
// recordings. The material tools ask this of every entry the material uses;
// the module meets the same decoders when it shows or plays the entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class RESDATFILE;

/// Why the entry cannot be shown or played (English, naming the fault), or
/// empty when it can. The kind comes from the extension of its name, as the
/// module looks entries up by name; other kinds are not judged.
std::string EntryProblem(const std::string& lowerName, const std::vector<uint8_t>& bytes);

/// The same for the entry at `index` of the archive, read from it first.
std::string EntryProblem(RESDATFILE& archive, int index);
