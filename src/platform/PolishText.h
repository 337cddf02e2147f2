// Polish texts written as UTF-8 literals in the source, turned here, in one
// place, into the code page 1250 bytes the toolkit and the module keep.
#pragma once

#include <string>
#include <string_view>

#include "platform/Cp1250.h"

namespace platform {

/// The CP1250 form of a UTF-8 literal.
inline std::string Pl(std::string_view utf8)
{
    return Utf8ToCp1250(utf8);
}

}  // namespace platform
