// JSON string literals, numbers, arrays and the object builder.
#include "platform/JsonObject.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Utf8.h"

namespace platform {

std::string JsonQuote(std::string_view utf8)
{
    std::string out = "\"";
    for (const char ch : utf8) {
        // Unsigned, because where char is signed the bytes of a non-ASCII character are negative
        // and would pass the c < 0x20 test below.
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

template <class F>
static std::string Shortest(F value)
{
    if (!std::isfinite(value)) {
        return "null";
    }
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminator, so the string is bounded by result.ptr.
    return std::string(buf, result.ptr);
}

std::string JsonNumber(double value)
{
    return Shortest(value);
}
// A separate float overload keeps the text short: 0.1f gives 0.1, while widened to double first it
// would give 0.10000000149011612.
std::string JsonNumber(float value)
{
    return Shortest(value);
}

std::string JsonArray(const std::vector<std::string>& jsonItems, bool spaced)
{
    std::string out = "[";
    for (size_t i = 0; i < jsonItems.size(); ++i) {
        if (i != 0) out += spaced ? ", " : ",";
        out += jsonItems[i];
    }
    return out + "]";
}

JsonObject JsonObject::Spaced()
{
    JsonObject object;
    object.spaced_ = true;
    return object;
}

// Starts a member: a non-empty body_ means one stands before it, so a comma comes first. The
// caller must append the value right after. Keys are not compared, so a key added twice is written
// twice.
void JsonObject::Key(std::string_view key)
{
    if (!body_.empty()) {
        body_ += spaced_ ? ", " : ",";
    }
    body_ += JsonQuote(key);
    body_ += spaced_ ? ": " : ":";
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view utf8Text)
{
    Key(key);
    body_ += JsonQuote(ValidUtf8(utf8Text));
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, int64_t value)
{
    Key(key);
    body_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, double value)
{
    Key(key);
    body_ += JsonNumber(value);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, float value)
{
    Key(key);
    body_ += JsonNumber(value);
    return *this;
}

JsonObject& JsonObject::Add(std::string_view key, bool value)
{
    Key(key);
    body_ += value ? "true" : "false";
    return *this;
}

// The text goes in unchecked, so it must be one complete JSON value or the whole object is broken.
JsonObject& JsonObject::AddRaw(std::string_view key, std::string_view json)
{
    Key(key);
    body_ += json;
    return *this;
}

JsonObject& JsonObject::Merge(std::string_view objectJson)
{
    size_t first = objectJson.find_first_not_of(" \t\r\n");
    size_t last = objectJson.find_last_not_of(" \t\r\n");
    // Testing for npos first keeps a blank text from being indexed.
    if (first == std::string_view::npos || objectJson[first] != '{' || objectJson[last] != '}') {
        return *this;
    }
    // For {"a":1}, first is 0 and last is 6, so the five characters between the braces are taken.
    std::string_view inner = objectJson.substr(first + 1, last - first - 1);
    // An empty object would otherwise leave a comma with no member after it.
    if (inner.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return *this;
    }
    if (!body_.empty()) {
        body_ += spaced_ ? ", " : ",";
    }
    body_ += inner;
    return *this;
}

}  // namespace platform
