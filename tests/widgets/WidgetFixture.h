// Test helpers of the widget tests: small archives written in the archive's
// file format, generated Windows bitmaps, a small JPEG, CP1250 literals, and
// the place where screenshots go.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/Types.h"

namespace tk {
class Control;
}

namespace widgettest {

/// One archive entry: CP1250 name (with "\" separators) and its bytes.
using Entry = std::pair<std::string, std::string>;

/// Writes an archive with the entries in the given order, kinds derived
/// from the names.
void WriteArchive(const std::string& path, const std::vector<Entry>& entries);

/// A 24-bit Windows bitmap of the given size filled with one colour.
std::string SolidBmp(int width, int height, tk::TColor color);
/// A 24-bit Windows bitmap drawn by a function of the pixel position.
std::string DrawnBmp(int width, int height, tk::TColor (*pixel)(int x, int y, int w, int h));

/// A 400 × 200 JPEG of one blue colour (48, 96, 192).
std::string BlueJpeg400x200();

/// CP1250 bytes of a UTF-8 literal.
std::string Cp(std::string_view utf8);

/// Writes the PNG of a control into `dir` and, when TARNILO_SCREENSHOT_DIR is
/// set, there too. Returns the path in `dir`.
std::string SaveScreenshot(tk::Control& control, const std::string& dir, const std::string& fileName);

}  // namespace widgettest
