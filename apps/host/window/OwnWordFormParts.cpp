// The forms' letters and their texts of time.
#include "window/OwnWordFormParts.h"

namespace host::ownwords {

tk::Font FormFont(int size, bool bold)
{
    tk::Font f;
    f.name = "Verdana";
    f.size = size;
    f.bold = bold;
    return f;
}

std::string FillIn(std::string pattern, const std::string& value)
{
    const size_t at = pattern.find("%s");
    if (at != std::string::npos) pattern.replace(at, 2, value);
    return pattern;
}

std::string Seconds(int64_t ms)
{
    const int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

}  // namespace host::ownwords
