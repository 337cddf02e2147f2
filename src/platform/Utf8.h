// UTF-8: decoding one character at a time, encoding, and making any bytes
// valid UTF-8 for output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The replacement character for what cannot be decoded.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes one UTF-8 sequence at text[pos] and moves pos past it. An invalid
/// sequence (a stray continuation byte, an overlong form, a surrogate, a
/// value above U+10FFFF or a cut-off end) yields U+FFFD and consumes its
/// longest valid-looking prefix, so that one broken character gives one
/// replacement. pos must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

/// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t c);

/// The text with every invalid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

/// UTF-8 text made safe for a terminal: control characters (C0, DEL, and
/// U+0080 to U+009F) written as "\xNN" (C0 and DEL) or "\u00NN", except
/// those listed in `keep` (e.g. "\t\n" for a text of lines).
std::string EscapeControls(std::string_view utf8, std::string_view keep = {});

}  // namespace platform
