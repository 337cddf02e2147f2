// The one place where the settings panels turn their UTF-8 source literals
// into the code page 1250 byte strings the toolkit and the module keep.
#pragma once

#include <string>
#include <string_view>

#include "platform/Cp1250.h"

inline std::string PanelText(std::string_view utf8) { return platform::Utf8ToCp1250(utf8); }
