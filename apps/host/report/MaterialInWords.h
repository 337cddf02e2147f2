// The material a training used, as the report and the spreadsheet name it.
#pragma once

#include <string>

namespace host {

/// "materiał standardowy", "z własnymi słowami", "tylko własne słowa" for
/// the record's "standard", "mixed", "own"; another name (a newer
/// program's) as it stands.
std::string MaterialInWords(const std::string& recorded);

}  // namespace host
