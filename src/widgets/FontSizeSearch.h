// The largest font size at which a text still fits its box, found by a
// search over the size instead of one point at a time.
#pragma once

#include <functional>

namespace widgets {

/// What stepping the size up from 1 while `fits(size)` holds and the size is
/// below `maxSize`, then one point back, gives: the largest size that fits
/// (0 when not even size 1 does, `maxSize - 1` at most). `fits` must not hold
/// again above a size where it failed, as a text that grows with its font
/// does; the sizes tried double from 1, then halve the gap, so few of them
/// are far above the answer.
int LargestFittingSize(int maxSize, const std::function<bool(int size)>& fits);

}  // namespace widgets
