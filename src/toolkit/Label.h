// A label: text with alignment, vertical layout, transparency and auto-size.
// It receives mouse presses but never the focus.
#pragma once

#include "toolkit/Control.h"
#include "toolkit/Panel.h"

namespace tk {

enum class TextLayout { Top, Center, Bottom };

class Label : public Control {
public:
    explicit Label(Component& owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    TextLayout Layout() const { return layout_; }
    void SetLayout(TextLayout l);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);

    void Paint(Canvas& canvas) override;

protected:
    void CaptionUpdated() override;
    void FontUpdated() override;

private:
    /// With AutoSize, sizes the label to its text (measured).
    void AdjustSize();

    bool autoSize_ = true;
    Alignment alignment_ = Alignment::Left;
    TextLayout layout_ = TextLayout::Top;
    bool transparent_ = false;
    bool wordWrap_ = false;
};

}  // namespace tk
