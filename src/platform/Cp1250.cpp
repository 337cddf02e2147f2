// Code page 1250: the ANSI case mapping and conversion to and from UTF-8.
#include "platform/Cp1250.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace platform {

namespace {

constexpr char32_t Undefined = ReplacementCharacter;

// Unicode of the bytes 0x80..0xFF; the five undefined bytes hold U+FFFD.
constexpr char32_t HighHalf[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}
char Char(unsigned value)
{
    return static_cast<char>(static_cast<unsigned char>(value));
}

// Polish capitals and their small letters.
struct CasePair {
    unsigned char upper, lower;
};
constexpr CasePair PolishPairs[] = {
    {0xA5, 0xB9},  // A ogonek
    {0xC6, 0xE6},  // C acute
    {0xCA, 0xEA},  // E ogonek
    {0xA3, 0xB3},  // L stroke
    {0xD1, 0xF1},  // N acute
    {0xD3, 0xF3},  // O acute
    {0x8C, 0x9C},  // S acute
    {0x8F, 0x9F},  // Z acute
    {0xAF, 0xBF},  // Z dot
};

// Both case mappings of every byte, made once at compile time from A-Z and
// the Polish pairs: a lookup per character instead of a scan of the pairs.
struct CaseTable {
    unsigned char lower[256];
    unsigned char upper[256];
};

constexpr CaseTable MakeCaseTable()
{
    CaseTable t{};
    for (unsigned b = 0; b < 256; ++b) {
        t.lower[b] = static_cast<unsigned char>(b);
        t.upper[b] = static_cast<unsigned char>(b);
    }
    for (unsigned b = 'A'; b <= 'Z'; ++b) {
        t.lower[b] = static_cast<unsigned char>(b + ('a' - 'A'));
        t.upper[b + ('a' - 'A')] = static_cast<unsigned char>(b);
    }
    for (const CasePair& p : PolishPairs) {
        t.lower[p.upper] = p.lower;
        t.upper[p.lower] = p.upper;
    }
    return t;
}

constexpr CaseTable CaseTables = MakeCaseTable();

// The CP1250 byte of a code point, or '?' when it has none.
char FromCodePoint(char32_t c)
{
    if (c < 0x80) {
        return Char(c);
    }
    if (c == Undefined) {
        return '?';
    }
    for (unsigned i = 0; i < 128; ++i) {
        if (HighHalf[i] == c) {
            return Char(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

char LowerCp1250(char c)
{
    return Char(CaseTables.lower[Byte(c)]);
}

char UpperCp1250(char c)
{
    return Char(CaseTables.upper[Byte(c)]);
}

// The tables are read directly: the byte functions above are exported from a
// shared library and so are not inlined into a loop, and archive lookups
// lower-case every name they are given.
std::string LowerCaseCp1250(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = Char(CaseTables.lower[Byte(c)]);
    }
    return out;
}

std::string UpperCaseCp1250(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        c = Char(CaseTables.upper[Byte(c)]);
    }
    return out;
}

char32_t Cp1250ToUnicode(char c)
{
    const unsigned char b = Byte(c);
    return b < 0x80 ? char32_t{b} : HighHalf[b - 0x80];
}

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (const char c : text) {
        AppendUtf8(out, Cp1250ToUnicode(c));
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        out += FromCodePoint(DecodeUtf8(text, pos));
    }
    return out;
}

}  // namespace platform
