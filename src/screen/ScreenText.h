// Polish texts of the exercise screen: written as UTF-8 in the source and
// turned here, in one place, into the CP1250 bytes the module keeps.
#pragma once

#include <string>
#include <string_view>

#include "platform/Cp1250.h"

namespace screen {

/// The CP1250 form of a UTF-8 literal.
inline std::string Pl(std::string_view utf8) { return platform::Utf8ToCp1250(utf8); }

}  // namespace screen
