// What the list of own words and the form of one word share: how their
// controls are made and lettered, and how they write a length of time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Font.h"
#include "toolkit/Form.h"

namespace host::ownwords {

/// A control of the form, under `parent`, named.
template <class T>
T* Add(tk::Form& form, tk::Control& parent, const char* name)
{
    T* c = form.Make<T>();
    c->SetName(name);
    c->SetParent(&parent);
    return c;
}

/// The forms' letters: large, for a touch screen and for older eyes.
tk::Font FormFont(int size, bool bold = false);

/// A stored JPEG decoded at the size that fits it into `width` × `height`
/// (never enlarged, its proportions kept); empty when it cannot be decoded.
tk::Bitmap DecodedWithin(const std::vector<uint8_t>& jpeg, int width, int height);

/// `pattern` with its "%s" replaced by `value`.
std::string FillIn(std::string pattern, const std::string& value);

/// Seconds with one decimal, as Polish writes them ("2,4").
std::string Seconds(int64_t ms);

}  // namespace host::ownwords
