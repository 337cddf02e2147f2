// What the list of own words and the form of one word share: how they are
// lettered, how they show a photo, and how they write a length of time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Font.h"

namespace host::ownwords {

/// The forms' letters: large, for a touch screen and for older eyes.
tk::Font FormFont(int size, bool bold = false);

/// A stored JPEG decoded at the size that fits it into `width` × `height`
/// (never enlarged, its proportions kept); empty when it cannot be decoded.
tk::Bitmap DecodedWithin(const std::vector<uint8_t>& jpeg, int width, int height);

/// Seconds with one decimal, as Polish writes them ("2,4").
std::string Seconds(int64_t ms);

}  // namespace host::ownwords
