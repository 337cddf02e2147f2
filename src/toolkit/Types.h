// Small value types of the toolkit: colours, rectangles, shift state, mouse
// buttons, cursors and modal results.
#pragma once

#include <cstdint>

namespace tk {

/// A colour as the toolkit stores it: 0x00BBGGRR.
using TColor = uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);
/// The system's button-face, window and text colours, as fixed values.
constexpr TColor clBtnFace = RGB(240, 240, 240);
constexpr TColor clBtnShadow = RGB(160, 160, 160);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor clWindow = RGB(255, 255, 255);
constexpr TColor clWindowText = RGB(0, 0, 0);
constexpr TColor clGrayText = RGB(109, 109, 109);
constexpr TColor clHighlight = RGB(0, 120, 215);
constexpr TColor clInfoBk = RGB(255, 255, 225);

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0, cy = 0;
    bool operator==(const Size&) const = default;
};

/// A rectangle with exclusive right and bottom edges.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect&) const = default;
};

/// Shift, control and alt state of a key or mouse event, and the mouse buttons held.
enum ShiftFlag : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using ShiftState = uint8_t;

enum class MouseButton { Left, Right, Middle };

enum class Cursor { Default, None, Arrow, Cross, IBeam, HandPoint, Wait };

/// Results of a modal form or message box.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

}  // namespace tk
