// Numbers read from script lines and settings values.
#include "common/NumberText.h"

#include <charconv>
#include <cmath>

namespace host {

namespace {

// from_chars stops at the first character that does not fit, so the end pointer must be compared
// too: "12a" parses as 12 but stops before the "a", and is refused.
template <class T>
std::optional<T> ParseWholeText(std::string_view text)
{
    T v{};
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) {
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::optional<int> ParseWhole(std::string_view text)
{
    return ParseWholeText<int>(text);
}

std::optional<double> ParseNumber(std::string_view text)
{
    const auto v = ParseWholeText<double>(text);
    // from_chars also reads "inf" and "nan" as doubles; this check turns them away.
    if (!v || !std::isfinite(*v)) {
        return std::nullopt;
    }
    return v;
}

}  // namespace host
