// A vertical scroll bar with large targets: an arrow box at each end (one
// step), the track above or below the thumb (one page), and the thumb to
// drag. Position runs from 0 to Max; OnChange runs when it changes.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class ScrollBar : public Control {
public:
    explicit ScrollBar(Component& owner);

    int Position() const { return position_; }
    /// Clamped to 0..Max; runs OnChange when the position changed.
    void SetPosition(int position);
    int Max() const { return max_; }
    int PageSize() const { return pageSize_; }
    /// The largest position and how many steps one page is (the thumb's
    /// share of the track).
    void SetRange(int max, int pageSize);

    void Paint(Canvas& canvas) override;

    /// The thumb in the bar's coordinates (empty when nothing scrolls).
    Rect ThumbRect() const;

protected:
    void MouseDown(const MouseEvent& e) override;
    void MouseMove(const MouseEvent& e) override;
    void MouseUp(const MouseEvent& e) override;
    bool MouseWheel(int steps) override;

private:
    int ArrowHeight() const;
    /// The track between the arrow boxes.
    Rect TrackRect() const;
    /// The position that puts the thumb's top at `thumbTop`.
    int PositionAt(int thumbTop) const;

    int position_ = 0;
    int max_ = 0;
    int pageSize_ = 1;
    bool dragging_ = false;
    int dragOffset_ = 0;  // from the thumb's top to where it was grabbed
};

}  // namespace tk
