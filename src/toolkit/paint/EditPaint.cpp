// The painting of an edit: a sunken frame (or a flat one), the text (scrolled
// so that the caret stays inside), and while focused the selection and the
// caret.
#include <algorithm>
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Edit.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

// Draws back to front: background, frame, whole text, then the selected part again in highlight
// colours, and the caret last. The offsets come from measuring text prefixes, so the font must be
// set on the canvas before any width is taken. Without focus it stops after the plain text,
// unscrolled.
void Edit::Paint(Canvas& canvas)
{
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, EffectiveColor());
    if (Flat()) {
        paint::Frame3D(canvas, r, clBlack, clBlack, 1);
    } else {
        paint::SunkenFrame(canvas, r);
    }
    canvas.font = paint::TextFont(*this);

    const std::string& text = Text();
    const int length = static_cast<int>(text.size());
    const int selStart = std::clamp(SelStart(), 0, length);
    const int selEnd = std::clamp(SelStart() + SelLength(), selStart, length);
    const int caret = std::clamp(CaretPos(), 0, length);
    const bool focused = Focused() && EnabledInTree();

    const int lineHeight = canvas.TextHeight("");
    const int caretX = canvas.TextWidth(std::string_view(text).substr(0, static_cast<size_t>(caret)));
    const int room = std::max(0, r.Width() - 2);
    // Scrolls just enough to keep the caret inside: at width 100 room is 98, so a caret at 120
    // gives scroll 22, x -21 and a caret line at 99.
    const int scroll = focused ? std::max(0, caretX - room) : 0;
    const int x = r.left + 1 - scroll;
    const int y = r.top + (r.Height() - lineHeight) / 2;
    paint::Text(canvas, x, y, text);

    if (!focused) return;
    if (selEnd > selStart) {
        const std::string_view view(text);
        const int from = x + canvas.TextWidth(view.substr(0, static_cast<size_t>(selStart)));
        const std::string_view selected = view.substr(static_cast<size_t>(selStart),
                                                      static_cast<size_t>(selEnd - selStart));
        canvas.font.color = clWhite;
        canvas.brush = {clHighlight, BrushStyle::Solid};
        canvas.TextOut(from, y, selected);
    }
    // The pen takes the control's own font colour, because the canvas font may have been turned
    // white for the selection.
    canvas.pen = {GetFont().color, 1, PenStyle::Solid};
    canvas.Line({x + caretX, y}, {x + caretX, y + lineHeight});
}

}  // namespace tk
