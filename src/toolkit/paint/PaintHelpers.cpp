// Drawing pieces that several control kinds share.
#include "toolkit/paint/PaintHelpers.h"

#include <algorithm>

#include "toolkit/Control.h"

namespace tk::paint {

namespace {

// Draws with the canvas's own pen, brush and font, and puts back the pen or brush it changes;
// MarkCaption leaves its font set. Frames and arrows are built from one-pixel fills through
// FillSolid, while ticks and focus frames are pen lines. The frame functions shrink the caller's
// rectangle, so the next drawing step works inside them. A caption goes through TextFont for its
// state colour, CaptionText for its visible letters and Text for the output.
constexpr TColor kDarkShadow = RGB(105, 105, 105);
constexpr TColor kLight = RGB(227, 227, 227);

}  // namespace

void FillSolid(Canvas& canvas, const Rect& r, TColor color)
{
    const Brush saved = canvas.brush;
    canvas.brush = {color, BrushStyle::Solid};
    canvas.FillRect(r);
    canvas.brush = saved;
}

void Frame3D(Canvas& canvas, Rect& r, TColor topLeft, TColor bottomRight, int width)
{
    // Each pass draws one ring and shrinks r by a pixel per side, so 10 by 10 with width 2 leaves
    // {2, 2, 8, 8}. The loop ends early once r is used up. Bottom and right come last and so own
    // the two corners they share with top and left.
    for (int i = 0; i < width && r.Width() > 0 && r.Height() > 0; ++i) {
        FillSolid(canvas, {r.left, r.top, r.right, r.top + 1}, topLeft);
        FillSolid(canvas, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
        FillSolid(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
        FillSolid(canvas, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
}

void SunkenFrame(Canvas& canvas, Rect& r)
{
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, r, kDarkShadow, kLight, 1);
}

void RaisedFrame(Canvas& canvas, Rect& r)
{
    // The dark shade lies on the outer ring here but on the inner ring in SunkenFrame, so the two
    // frames are not one frame with its colours swapped.
    Frame3D(canvas, r, clBtnHighlight, kDarkShadow, 1);
    Frame3D(canvas, r, kLight, clBtnShadow, 1);
}

void FocusRect(Canvas& canvas, const Rect& r)
{
    if (r.Width() < 2 || r.Height() < 2) return;
    const Pen saved = canvas.pen;
    canvas.pen = {clBlack, 1, PenStyle::Dot};
    // Each line starts where the previous one ended, so the outline closes whether or not Line
    // paints its end point.
    canvas.Line({r.left, r.top}, {r.right - 1, r.top});
    canvas.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
    canvas.Line({r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1});
    canvas.Line({r.left, r.bottom - 1}, {r.left, r.top});
    canvas.pen = saved;
}

void Arrow(Canvas& canvas, const Rect& box, ArrowDirection direction, TColor color)
{
    // Half as high as wide, at most half the box.
    const int size = std::max(1, std::min(box.Width(), box.Height() * 2) / 2);
    // A 16 by 16 box gives size 8 and 4 rows starting at y 6. A row is 2 * half + 1 pixels wide,
    // so the down arrow's rows are 7, 5, 3 and 1 wide.
    const int rows = (size + 1) / 2;
    const int cx = box.left + box.Width() / 2;
    const int top = box.top + (box.Height() - rows) / 2;
    for (int i = 0; i < rows; ++i) {
        const int half = direction == ArrowDirection::Down ? rows - 1 - i : i;
        FillSolid(canvas, {cx - half - 1, top + i, cx + half, top + i + 1}, color);
    }
}

void CheckMark(Canvas& canvas, const Rect& box, TColor color)
{
    // Two strokes of a pen about a seventh of the box wide.
    const int s = std::min(box.Width(), box.Height());
    const Pen saved = canvas.pen;
    canvas.pen = {color, std::max(1, s / 7), PenStyle::Solid};
    const Point a{box.left + s * 2 / 10, box.top + s * 5 / 10};
    const Point b{box.left + s * 4 / 10, box.top + s * 7 / 10};
    const Point c{box.left + s * 8 / 10, box.top + s * 25 / 100};
    canvas.Line(a, b);
    canvas.Line(b, c);
    canvas.pen = saved;
}

TColor TextColor(const Control& control, TColor normal)
{
    return control.EnabledInTree() ? normal : clGrayText;
}

Font TextFont(const Control& control)
{
    Font f = control.GetFont();
    f.color = TextColor(control, f.color);
    return f;
}

std::string CaptionText(std::string_view caption)
{
    std::string shown;
    shown.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        // Skips the "&" and takes the next character as it stands: "A&B" gives "AB" and "A&&B"
        // gives "A&B". An "&" at the very end has nothing to mark and is shown.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

void MarkCaption(Canvas& canvas, const Control& control, int left)
{
    if (control.Caption().empty()) return;
    canvas.font = TextFont(control);
    const std::string caption = CaptionText(control.Caption());
    const Size extent = canvas.TextExtent(caption);
    const int y = (control.Height() - extent.cy) / 2;
    Text(canvas, left, y, caption);
    if (control.Focused())
        FocusRect(canvas, {left - 1, std::max(0, y), std::min(control.Width(), left + extent.cx + 1),
                           std::min(control.Height(), y + extent.cy)});
}

void Text(Canvas& canvas, int x, int y, std::string_view text)
{
    const Brush saved = canvas.brush;
    canvas.brush.style = BrushStyle::Clear;
    canvas.TextOut(x, y, text);
    canvas.brush = saved;
}

std::vector<std::string> Lines(Canvas& canvas, std::string_view text, int wrapWidth)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        // An empty text still gives one empty line, and a closing line break adds an empty line
        // after it.
        const size_t end = text.find('\n', start);
        std::string_view part = text.substr(start,
                                            end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
        if (wrapWidth <= 0) {
            lines.emplace_back(part);
        } else {
            // Greedy wrapping at spaces; a word longer than the width stays whole.
            std::string line;
            size_t pos = 0;
            bool any = false;
            while (pos <= part.size()) {
                size_t space = part.find(' ', pos);
                if (space == std::string_view::npos) space = part.size();
                const std::string_view word = part.substr(pos, space - pos);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                // The test needs a line already begun, so an overlong word gets a line to itself
                // instead of pushing out an empty one.
                if (!line.empty() && canvas.TextWidth(candidate) > wrapWidth) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                any = true;
                pos = space + 1;
            }
            if (any) lines.push_back(line);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tk::paint
