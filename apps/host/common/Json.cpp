// A small recursive-descent JSON parser.
#include "common/Json.h"

#include <charconv>
#include <cmath>

#include "platform/JsonObject.h"
#include "platform/Utf8.h"

namespace host {

// Parses a whole JSON text into a tree of values, which callers then search by key; a missing key
// gives null, and a found pointer points into the tree, so it lives no longer than that. One
// cursor moves forward through the text: the value parser picks a branch by the next character,
// and arrays and objects call it again for their contents. Any failure passes straight up as
// false, and the half-built tree is dropped.
const JsonValue* JsonValue::Find(const std::string& key) const
{
    auto it = members.find(key);
    return it == members.end() ? nullptr : &it->second;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    bool Value(JsonValue& v, int depth)
    {
        // The text's nesting drives the recursion, so this limit bounds the stack a long run of
        // opening brackets can use. The outermost value has depth 0: a number inside 64 arrays
        // still parses, inside 65 it fails.
        if (depth > 64) {
            return false;
        }
        Skip();
        if (p_ >= s_.size()) {
            return false;
        }
        const char c = s_[p_];
        if (c == '{') {
            return Object(v, depth);
        }
        if (c == '[') {
            return Array(v, depth);
        }
        if (c == '"') {
            v.type = JsonValue::Type::String;
            return String(v.text);
        }
        if (Word("true")) {
            v.type = JsonValue::Type::Bool;
            v.boolean = true;
            return true;
        }
        if (Word("false")) {
            v.type = JsonValue::Type::Bool;
            return true;
        }
        if (Word("null")) {
            // Nothing is written to v, so null is whatever a freshly made value holds; callers
            // must pass a new one.
            return true;
        }
        return Number(v);
    }

    bool AtEnd()
    {
        Skip();
        return p_ == s_.size();
    }

private:
    void Skip()
    {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) {
            ++p_;
        }
    }
    // Moves the cursor only on a match, so several words can be tried in turn at the same place.
    // What follows the word is not looked at here: in "truex" the x is refused by the caller,
    // which expects a comma, a closing bracket or the end.
    bool Word(std::string_view w)
    {
        if (s_.substr(p_, w.size()) == w) {
            p_ += w.size();
            return true;
        }
        return false;
    }
    bool Number(JsonValue& v)
    {
        const char* begin = s_.data() + p_;
        // from_chars ignores the locale, so the decimal sign is a point even where the user's is a
        // comma. A number out of range fails the whole parse.
        auto result = std::from_chars(begin, s_.data() + s_.size(), v.number);
        if (result.ec != std::errc() || result.ptr == begin) {
            return false;
        }
        p_ += static_cast<size_t>(result.ptr - begin);
        v.type = JsonValue::Type::Number;
        return true;
    }
    // Splits the code point into six-bit groups behind a lead byte that tells the length. For
    // example 0x17A gives 0xC0 | 5 and 0x80 | 0x3A, the bytes C5 BA.
    static void PutUtf8(std::string& out, uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(uint32_t& cp)
    {
        // Checked once for all four digits, so the loop can read without testing the end.
        if (p_ + 4 > s_.size()) {
            return false;
        }
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = s_[p_++];
            cp <<= 4;
            if (h >= '0' && h <= '9') cp |= static_cast<uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') cp |= static_cast<uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') cp |= static_cast<uint32_t>(h - 'A' + 10);
            else return false;
        }
        return true;
    }
    bool String(std::string& out)
    {
        ++p_;  // opening quote
        while (p_ < s_.size()) {
            const char c = s_[p_++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                // Bytes outside escapes are copied as they are, so UTF-8 in the text passes
                // through unchanged.
                out += c;
                continue;
            }
            if (p_ >= s_.size()) {
                return false;
            }
            const char e = s_[p_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                uint32_t cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xD800 && cp < 0xDC00 && Word("\\u")) {
                    uint32_t low = 0;
                    if (!Hex4(low)) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                PutUtf8(out, cp);
                break;
            }
            default: return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    bool Array(JsonValue& v, int depth)
    {
        ++p_;
        v.type = JsonValue::Type::Array;
        Skip();
        if (p_ < s_.size() && s_[p_] == ']') {
            ++p_;
            return true;
        }
        for (;;) {
            JsonValue item;
            // After a comma another value must follow, so "[1,]" fails here on the closing
            // bracket.
            if (!Value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            Skip();
            if (p_ >= s_.size()) return false;
            if (s_[p_] == ',') {
                ++p_;
                continue;
            }
            if (s_[p_] == ']') {
                ++p_;
                return true;
            }
            return false;
        }
    }
    bool Object(JsonValue& v, int depth)
    {
        ++p_;
        v.type = JsonValue::Type::Object;
        Skip();
        if (p_ < s_.size() && s_[p_] == '}') {
            ++p_;
            return true;
        }
        for (;;) {
            Skip();
            // Also reached after a comma, so a closing brace there is refused, as is a key without
            // quotes.
            if (p_ >= s_.size() || s_[p_] != '"') return false;
            std::string key;
            if (!String(key)) return false;
            Skip();
            if (p_ >= s_.size() || s_[p_] != ':') return false;
            ++p_;
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            // A repeated key replaces the earlier value: {"a":1,"a":2} keeps 2.
            v.members[key] = std::move(item);
            Skip();
            if (p_ >= s_.size()) return false;
            if (s_[p_] == ',') {
                ++p_;
                continue;
            }
            if (s_[p_] == '}') {
                ++p_;
                return true;
            }
            return false;
        }
    }

    // A view, not a copy: the caller's text must outlive the parser.
    std::string_view s_;
    // Never passes the end of the text; each step forward is preceded by a check that the
    // characters are there.
    size_t p_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text)
{
    Parser parser(text);
    JsonValue v;
    // Only blanks may follow the value, so "1 2" is refused although its first number parsed.
    if (!parser.Value(v, 0) || !parser.AtEnd()) {
        return std::nullopt;
    }
    return v;
}

}  // namespace host
