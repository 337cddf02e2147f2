// JSON string literals.
#include "platform/JsonText.h"

#include <cstdio>

namespace platform {

std::string JsonQuote(std::string_view utf8)
{
    std::string out = "\"";
    for (const char ch : utf8) {
        // Bytes of 0x80 and above must compare as large values, not negative ones, to be copied
        // through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

}  // namespace platform
