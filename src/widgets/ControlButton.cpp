// Painting of the control bar's buttons: face inset by 3 pixels, caption
// centred, frame drawn last so that it stays on top of the face.
#include "widgets/ControlButton.h"

#include "toolkit/Canvas.h"

// Paints from a stored frame width, frame colour and drawing font along with the control's colour
// and caption. A setter ignores an equal value, and otherwise stores it and invalidates the
// button. The drawing font is separate from the control's inherited font, so a change meant for
// both must be made twice.
ControlButton::ControlButton(tk::Component& owner) : tk::SpeedButton(owner)
{
    SetColor(tk::clBtnFace);
    SetBounds(Left(), Top(), 100, 20);
}

ControlButton::~ControlButton() = default;

void ControlButton::SetFrameWidth(int w)
{
    if (w == frameWidth_) {
        return;
    }
    frameWidth_ = w;
    Invalidate();
}

void ControlButton::SetFrameColor(tk::TColor c)
{
    if (c == frameColor_) {
        return;
    }
    frameColor_ = c;
    Invalidate();
}

void ControlButton::SetDrawFont(const tk::Font& f)
{
    if (f == drawFont_) {
        return;
    }
    drawFont_ = f;
    Invalidate();
}

void ControlButton::Paint(tk::Canvas& canvas)
{
    const int w = Width();
    const int h = Height();

    canvas.brush = tk::Brush{Color(), tk::BrushStyle::Solid};
    canvas.FillRect(tk::Rect{3, 3, w - 3, h - 3});

    canvas.font = drawFont_;
    // The clear style also serves the Rectangle call below, which would otherwise fill over the
    // face and caption.
    canvas.brush.style = tk::BrushStyle::Clear;
    const tk::Size extent = canvas.TextExtent(Caption());
    canvas.TextOut((w - extent.cx) / 2, (h - extent.cy) / 2, Caption());

    const int f = frameWidth_ / 2;
    canvas.pen = tk::Pen{frameColor_, frameWidth_, tk::PenStyle::Solid};
    canvas.Rectangle(tk::Rect{f, f, w - f, h - f});
}
