// Code page 1250 (Central European ANSI): the module's texts are byte strings
// in it. Case mapping as the system's ANSI functions do it, and conversion to
// and from UTF-8 where text leaves for a person or a UTF-8 tool.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Small letter of a CP1250 byte: A-Z and the Polish capitals
/// (Ą Ć Ę Ł Ń Ó Ś Ź Ż); every other byte is returned unchanged.
char LowerCp1250(char c);
/// Capital letter of a CP1250 byte, the inverse of LowerCp1250.
char UpperCp1250(char c);
std::string LowerCaseCp1250(std::string_view text);
std::string UpperCaseCp1250(std::string_view text);

/// The Unicode character of a CP1250 byte (U+FFFD for the five undefined
/// bytes 0x81 0x83 0x88 0x90 0x98).
char32_t Cp1250ToUnicode(char c);

/// CP1250 bytes to UTF-8 (the five undefined bytes become U+FFFD).
std::string Cp1250ToUtf8(std::string_view text);
/// UTF-8 to CP1250; characters without a CP1250 byte become '?', invalid
/// UTF-8 sequences too.
std::string Utf8ToCp1250(std::string_view text);

}  // namespace platform
