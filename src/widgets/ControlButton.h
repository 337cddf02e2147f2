// The answer button of the control bar: a speed button that paints itself as
// a face, a centred caption in its own drawing font and a frame.
#pragma once

#include "toolkit/Font.h"
#include "toolkit/SpeedButton.h"

class ControlButton : public tk::SpeedButton {
public:
    explicit ControlButton(tk::Component& owner);
    ~ControlButton() override;

    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int w);
    tk::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(tk::TColor c);

    /// The font the caption is drawn with (the bar fits its size).
    const tk::Font& DrawFont() const { return drawFont_; }
    void SetDrawFont(const tk::Font& f);

    void Paint(tk::Canvas& canvas) override;

private:
    int frameWidth_ = 1;
    tk::TColor frameColor_ = tk::clBlack;
    tk::Font drawFont_;
};
