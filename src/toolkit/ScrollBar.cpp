// The scroll bar's behaviour: steps, pages and dragging.
#include "toolkit/ScrollBar.h"

#include <algorithm>

namespace tk {

namespace {

// Keeps a position between 0 and a maximum and translates between it and pixels. The arrows, track
// and thumb are worked out afresh from the bar's size, range and position, so no stored geometry
// can go stale. Presses, drags and the wheel all end in SetPosition, which clamps, repaints and
// notifies. A drag lasts from a press on the thumb in MouseDown to MouseUp.
constexpr int kMinThumb = 44;  // a thumb a finger can still take

}  // namespace

ScrollBar::ScrollBar(Component& owner) : Control(owner)
{
    SetColor(RGB(225, 225, 225));
}

void ScrollBar::SetPosition(int position)
{
    position = std::clamp(position, 0, max_);
    if (position == position_) {
        return;
    }
    position_ = position;
    Invalidate();
    if (OnChange) {
        // The handler runs from a copy, so it may replace or clear OnChange while running.
        auto handler = OnChange;
        handler(*this);
    }
}

void ScrollBar::SetRange(int max, int pageSize)
{
    max = std::max(max, 0);
    pageSize = std::max(pageSize, 1);
    if (max == max_ && pageSize == pageSize_) {
        return;
    }
    max_ = max;
    pageSize_ = pageSize;
    // A shrinking range pulls the position down without running OnChange.
    position_ = std::min(position_, max_);
    Invalidate();
}

// At width 40, a height of 300 gives full 40-pixel arrows, a height of 100 gives (100 - 44) / 2 =
// 28, and a height below 44 gives none.
int ScrollBar::ArrowHeight() const
{
    // Square boxes, unless the bar is too short for two of them and a thumb.
    return std::clamp((Height() - kMinThumb) / 2, 0, Width());
}

Rect ScrollBar::TrackRect() const
{
    const int arrow = ArrowHeight();
    return {0, arrow, Width(), Height() - arrow};
}

Rect ScrollBar::ThumbRect() const
{
    const Rect track = TrackRect();
    if (max_ <= 0 || track.Height() <= 0) {
        return {};
    }
    const int total = max_ + pageSize_;
    // The lower bound is itself capped by the track, since std::clamp needs its bounds in order.
    // With max 90, page 10 and a track of 220, the share is 22, raised to 44.
    const int length = std::clamp(static_cast<int>(static_cast<int64_t>(track.Height()) * pageSize_ / total),
                                  std::min(kMinThumb, track.Height()), track.Height());
    const int room = track.Height() - length;
    // Position 0 puts the thumb at the track's top and max_ at its bottom; the 64-bit product
    // avoids overflow.
    const int top = track.top + static_cast<int>(static_cast<int64_t>(room) * position_ / max_);
    return {0, top, Width(), top + length};
}

int ScrollBar::PositionAt(int thumbTop) const
{
    const Rect track = TrackRect();
    const Rect thumb = ThumbRect();
    const int room = track.Height() - thumb.Height();
    // A thumb filling the track cannot move, and `room` is the divisor below.
    if (room <= 0) {
        return 0;
    }
    const int offset = std::clamp(thumbTop - track.top, 0, room);
    // Reverses ThumbRect's mapping; adding half of `room` rounds to the nearest position.
    return static_cast<int>((static_cast<int64_t>(offset) * max_ + room / 2) / room);
}

void ScrollBar::MouseDown(const MouseEvent& e)
{
    if (e.button != MouseButton::Left || max_ <= 0) {
        return;
    }
    const Rect track = TrackRect();
    const Rect thumb = ThumbRect();
    if (e.y < track.top) {
        SetPosition(position_ - 1);
    } else if (e.y >= track.bottom) {
        SetPosition(position_ + 1);
    } else if (e.y < thumb.top) {
        SetPosition(position_ - pageSize_);
    } else if (e.y >= thumb.bottom) {
        SetPosition(position_ + pageSize_);
    } else {
        dragging_ = true;
        // Keeps the grabbed point under the pointer: a thumb at 100 pressed at 110 goes to 120
        // when the pointer reaches 130.
        dragOffset_ = e.y - thumb.top;
    }
}

void ScrollBar::MouseMove(const MouseEvent& e)
{
    if (dragging_) {
        SetPosition(PositionAt(e.y - dragOffset_));
    }
}

void ScrollBar::MouseUp(const MouseEvent& e)
{
    dragging_ = false;
    Control::MouseUp(e);
}

bool ScrollBar::MouseWheel(int steps)
{
    if (max_ <= 0) {
        return false;
    }
    // Positive steps move towards 0, three positions each.
    SetPosition(position_ - 3 * steps);
    return true;
}

}  // namespace tk
