// A panel: a container with bevels and an optional centred caption.
#pragma once

#include "toolkit/Control.h"

namespace tk {

enum class Bevel { None, Lowered, Raised, Space };
enum class Alignment { Left, Right, Center };

class Panel : public Control {
public:
    explicit Panel(Component& owner, ComponentKind kind = ComponentKind::Panel);

    Bevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(Bevel b);
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel b);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int w);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);
    Alignment CaptionAlignment() const { return alignment_; }
    void SetCaptionAlignment(Alignment a);

    /// Width of the frame that the bevels and border take on each side.
    int FrameThickness() const;

    void Paint(Canvas& canvas) override;
    /// Its background fills all of it (a kind that paints less says so).
    bool Opaque() const override { return true; }

private:
    Bevel bevelInner_ = Bevel::None;
    Bevel bevelOuter_ = Bevel::Raised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    Alignment alignment_ = Alignment::Center;
};

}  // namespace tk
