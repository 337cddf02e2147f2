// Drawing the microphone's level.
#include "window/LevelMeter.h"

#include <algorithm>

#include "toolkit/Canvas.h"

namespace host {

void LevelMeter::SetLevel(float level)
{
    // Clamped before the comparison, so readings that stay beyond one end count as unchanged and
    // cause no repaint.
    level = std::clamp(level, 0.0f, 1.0f);
    if (level == level_) return;
    level_ = level;
    Invalidate();
}

void LevelMeter::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();
    canvas.brush = {tk::RGB(250, 250, 250), tk::BrushStyle::Solid};
    canvas.pen = {tk::clBtnShadow, 1, tk::PenStyle::Solid};
    canvas.Rectangle({0, 0, w, h});
    // Leaves a pixel for the frame at each side: a width of 102 at level 0.75 fills 75 pixels, in
    // orange. At level 0 only the frame is drawn.
    const int filled = static_cast<int>(level_ * static_cast<float>(w - 2));
    if (filled <= 0) return;
    const tk::TColor color = level_ > 0.9f   ? tk::RGB(214, 48, 49)
                             : level_ > 0.7f ? tk::RGB(240, 150, 40)
                                             : tk::RGB(60, 170, 80);
    canvas.brush = {color, tk::BrushStyle::Solid};
    canvas.FillRect({1, 1, 1 + filled, h - 1});
}

}  // namespace host
