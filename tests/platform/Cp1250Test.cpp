// Code page 1250: the ANSI lower and upper case of every byte, conversion of
// every byte to UTF-8 and back, and broken UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/Cp1250.h"

namespace {

using namespace platform;

std::string Byte(int b)
{
    return std::string(1, static_cast<char>(b));
}

// The case mapping as it was computed before the lookup tables: A-Z by
// arithmetic, the Polish letters by a scan of their pairs.
char ScannedLower(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + ('a' - 'A'));
    const std::string capitals = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    const std::string smalls = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    const size_t i = capitals.find(c);
    return i == std::string::npos ? c : smalls[i];
}

char ScannedUpper(char c)
{
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - ('a' - 'A'));
    const std::string capitals = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    const std::string smalls = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    const size_t i = smalls.find(c);
    return i == std::string::npos ? c : capitals[i];
}

TEST(Cp1250, LowerCaseChangesOnlyLatinAndPolishCapitals)
{
    // Capital -> small: A-Z and A-ogonek C-acute E-ogonek L-stroke N-acute
    // O-acute S-acute Z-acute Z-dot; the tables give what the scan gave for
    // every one of the 256 bytes.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        EXPECT_EQ(LowerCp1250(c), ScannedLower(c)) << "byte " << b;
        EXPECT_EQ(UpperCp1250(c), ScannedUpper(c)) << "byte " << b;
    }
    // Other letters with a small form keep their case: S-caron, A-acute, C-caron.
    EXPECT_EQ(LowerCaseCp1250("\x8A\xC1\xC8"), "\x8A\xC1\xC8");
    EXPECT_EQ(LowerCaseCp1250("\xAF\xD3\xA3W"), "\xBF\xF3\xB3w");
    EXPECT_EQ(UpperCaseCp1250("\xBF\xF3\xB3w"), "\xAF\xD3\xA3W");
}

TEST(Cp1250, ConvertsEveryDefinedByteToUtf8AndBack)
{
    const int undefined[] = {0x81, 0x83, 0x88, 0x90, 0x98};
    for (int b = 0; b < 256; ++b) {
        const std::string utf8 = Cp1250ToUtf8(Byte(b));
        if (std::find(std::begin(undefined), std::end(undefined), b) != std::end(undefined)) {
            EXPECT_EQ(utf8, "\xEF\xBF\xBD") << "byte " << b;
            EXPECT_EQ(Cp1250ToUnicode(static_cast<char>(b)), U'\uFFFD');
            continue;
        }
        EXPECT_EQ(Utf8ToCp1250(utf8), Byte(b)) << "byte " << b;
    }
    struct Case {
        int byte;
        const char* utf8;
    };
    const Case samples[] = {
        {0x41, "A"},      {0x80, "\u20AC"}, {0x8C, "\u015A"}, {0x8F, "\u0179"}, {0x9F, "\u017A"},
        {0xA0, "\u00A0"}, {0xA3, "\u0141"}, {0xA5, "\u0104"}, {0xAF, "\u017B"}, {0xB9, "\u0105"},
        {0xD3, "\u00D3"}, {0xFF, "\u02D9"}, {0x96, "\u2013"}, {0x84, "\u201E"},
    };
    for (const Case& c : samples) {
        EXPECT_EQ(Cp1250ToUtf8(Byte(c.byte)), c.utf8) << "byte " << c.byte;
    }
    EXPECT_EQ(Cp1250ToUtf8(Byte(0)), std::string(1, '\0'));
    EXPECT_EQ(Utf8ToCp1250("Źdźbło żółwia"),
              "\x8F"
              "d\x9F"
              "b\xB3o \xBF\xF3\xB3wia");
}

TEST(Cp1250, UnmappableAndBrokenUtf8BecomeQuestionMarks)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string cp1250;
    };
    const Case cases[] = {
        {"replacement character", "\xEF\xBF\xBD", "?"},
        {"C1 control of an undefined byte", "\xC2\x81", "?"},
        {"outside the code page", "\u0416\U0001F600", "??"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"cut-off sequence", "a\xE2\x82", "a?"},
        {"cut-off sequence before ASCII", "\xE2\x82z", "?z"},
        {"overlong form", "\xC0\xAF", "??"},
        {"surrogate", "\xED\xA0\x80", "???"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"invalid lead byte", "\xFF", "?"},
        {"embedded zero", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << c.name;
    }
}

}  // namespace
