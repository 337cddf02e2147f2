// UTF-8 decoding and encoding.
#include "platform/Utf8.h"

namespace platform {

namespace {

// DecodeUtf8 judges the bytes: it takes one character, or one replacement, from the text and moves
// the caller's position on. ValidUtf8 repeats that to the end of the text and writes each result
// back through AppendUtf8. EscapeControls stands apart and works on bytes, copying what is not a
// control character unchanged, so broken sequences stay broken unless the text went through
// ValidUtf8 first.
unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}
char Char(unsigned value)
{
    return static_cast<char>(static_cast<unsigned char>(value));
}
constexpr char32_t Undefined = ReplacementCharacter;

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& pos)
{
    const unsigned char lead = Byte(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // Narrowing this range for some lead bytes refuses bad values before they are built: E0 80
    // would start an overlong form, ED A0 a surrogate, and F4 90 a value above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return Undefined;
    }
    for (int i = 1; i < length; ++i) {
        if (pos >= text.size()) {
            return Undefined;
        }
        const unsigned char next = Byte(text[pos]);
        if (next < low || next > high) {
            // The unfitting byte is not consumed, so the next call reads it as a lead byte: C3 41
            // gives U+FFFD and then "A".
            return Undefined;
        }
        low = 0x80;
        high = 0xBF;
        // Each further byte adds six bits: C4 85 gives (0x04 << 6) | 0x05 = U+0105.
        value = (value << 6) | (next & 0x3F);
        ++pos;
    }
    return value;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += Char(c);
    } else if (c < 0x800) {
        out += Char(0xC0 | (c >> 6));
        out += Char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += Char(0xE0 | (c >> 12));
        out += Char(0x80 | ((c >> 6) & 0x3F));
        out += Char(0x80 | (c & 0x3F));
    } else {
        out += Char(0xF0 | (c >> 18));
        out += Char(0x80 | ((c >> 12) & 0x3F));
        out += Char(0x80 | ((c >> 6) & 0x3F));
        out += Char(0x80 | (c & 0x3F));
    }
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        AppendUtf8(out, DecodeUtf8(text, pos));
    }
    return out;
}

std::string EscapeControls(std::string_view utf8, std::string_view keep)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool c1 = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if ((c < 0x20 || c == 0x7F) && keep.find(static_cast<char>(c)) == std::string_view::npos) {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        } else if (c1) {
            const auto v = static_cast<unsigned char>(utf8[++i]);
            out += "\\u00";
            out += Hex[v >> 4];
            out += Hex[v & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace platform
