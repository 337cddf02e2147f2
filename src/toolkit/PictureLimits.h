// The largest picture the decoders accept: a bigger one is taken as broken
// data rather than allocated.
#pragma once

#include <cstdint>

namespace tk {

constexpr uint64_t kMaxPicturePixels = 64ull * 1024 * 1024;

}  // namespace tk
