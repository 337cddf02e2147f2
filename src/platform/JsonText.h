// JSON string literals for what leaves a program as JSON: the scripted host's
// events and the exercise screen's state.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A UTF-8 text as a JSON string literal, quotes included; control characters
/// are escaped, everything else is passed through.
std::string JsonQuote(std::string_view utf8);

}  // namespace platform
