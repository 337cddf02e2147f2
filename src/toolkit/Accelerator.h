// The accelerator letter of a caption: "&" marks the letter after it ("&&"
// is one "&" shown), as in "&Dodaj pacjenta" for Alt+D.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

/// The key that presses the caption's control with Alt: the marked letter
/// or digit as its virtual-key code ('A'..'Z', '0'..'9'); 0 when none is
/// marked (a mark before a character outside A-Z and 0-9 marks nothing).
uint16_t AcceleratorKey(std::string_view caption);

/// Where the marked character stands in the caption as shown (without the
/// marks); npos when none is marked.
size_t AcceleratorPosition(std::string_view caption);

}  // namespace tk
