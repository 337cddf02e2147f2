// Laying out a row of controls, wrapping where the room ends.
#include "window/RowLayout.h"

#include <algorithm>

#include "toolkit/Control.h"

namespace host {

// Collects controls in the order given; Place then breaks them into lines and sets their bounds.
// Adding returns the layout itself, so calls can be chained, and Place changes no item, so it can
// run again for another width. Only pointers are kept: the controls must still exist whenever
// Place runs.
RowLayout& RowLayout::Fixed(tk::Control& c, int width, int height)
{
    items_.push_back({&c, Kind::Fixed, width, height});
    return *this;
}

RowLayout& RowLayout::Fill(tk::Control& c, int minWidth, int height)
{
    items_.push_back({&c, Kind::Fill, minWidth, height});
    return *this;
}

RowLayout& RowLayout::Right(tk::Control& c, int width, int height)
{
    items_.push_back({&c, Kind::Right, width, height});
    return *this;
}

int RowLayout::Place(int left, int top, int width) const
{
    int y = top;
    size_t first = 0;
    while (first < items_.size()) {
        // The line: as many items as fit (at least one).
        size_t end = first;
        int used = 0;
        int fills = 0;
        int height = 0;
        while (end < items_.size()) {
            const Item& item = items_[end];
            const int need = used + (end > first ? gap_ : 0) + item.width;
            // The first item is taken even when it is wider than the room, so every line moves on
            // and the loop ends.
            if (end > first && need > width) break;
            used = need;
            fills += item.kind == Kind::Fill ? 1 : 0;
            height = std::max(height, item.height);
            ++end;
        }
        const int spare = std::max(0, width - used);
        int x = left;
        int right = left + width;
        int filled = 0;
        for (size_t i = first; i < end; ++i) {
            const Item& item = items_[i];
            int w = item.width;
            if (item.kind == Kind::Fill) {
                // The spare room goes to the fills, the last taking the rest.
                ++filled;
                // With 85 spare and two fills, the first gains 42 and the last 43, so the division
                // loses no pixel.
                w += filled == fills ? spare - spare / fills * (fills - 1) : spare / fills;
            }
            const int itemTop = y + (height - item.height) / 2;
            if (item.kind == Kind::Right) {
                right -= w;
                item.control->SetBounds(right, itemTop, w, item.height);
                right -= gap_;
            } else {
                item.control->SetBounds(x, itemTop, w, item.height);
                x += w + gap_;
            }
        }
        y += height + gap_;
        first = end;
    }
    // Takes back the gap added below the last line.
    return items_.empty() ? top : y - gap_;
}

}  // namespace host
