// Numbers read from script lines and settings values: the whole text must be
// the number, nothing before or after it.
#pragma once

#include <optional>
#include <string_view>

namespace host {

/// A whole number in the range of int, or nothing.
std::optional<int> ParseWhole(std::string_view text);
/// A finite decimal number, or nothing.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace host
