// The painting of a label: background unless transparent, then the text in
// lines (wrapped at spaces with WordWrap), aligned left, right or centred and
// laid out at the top, middle or bottom.
#include "toolkit/Canvas.h"
#include "toolkit/Label.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void Label::Paint(Canvas& canvas)
{
    if (!Transparent()) paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());
    if (Caption().empty()) return;
    canvas.font = paint::TextFont(*this);
    const std::vector<std::string> lines = paint::Lines(canvas, Caption(), WordWrap() ? Width() : 0);
    const int lineHeight = canvas.TextHeight("");
    const int total = lineHeight * static_cast<int>(lines.size());
    int y = 0;
    if (Layout() == TextLayout::Center) y = (Height() - total) / 2;
    else if (Layout() == TextLayout::Bottom) y = Height() - total;
    for (const std::string& line : lines) {
        const int w = canvas.TextWidth(line);
        int x = 0;
        if (GetAlignment() == Alignment::Center) x = (Width() - w) / 2;
        else if (GetAlignment() == Alignment::Right) x = Width() - w;
        paint::Text(canvas, x, y, line);
        y += lineHeight;
    }
}

}  // namespace tk
