// Converting the window's texts.
#include "WindowTexts.h"

#include "platform/Cp1250.h"

namespace host {

std::string Pl(const std::string& utf8) { return platform::Utf8ToCp1250(utf8); }

}  // namespace host
