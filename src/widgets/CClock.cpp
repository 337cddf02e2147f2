// The dial clock: segment rectangles, the frame table and the reloading of
// only those segments whose bitmap changes from one frame to the next.
#include "widgets/CClock.h"

#include <cstdio>

#include "material/ResDatFile.h"
#include "widgets/OwnerParent.h"

namespace {

// Shows a fraction as one of the frames 0 to 60 by choosing a bitmap for each of eight tiles: four
// edge strips and four quarters. SetFraction turns the fraction into a frame, asks FrameBitmapName
// for each tile's archive entry and loads it only if the name differs from the one in shownNames_.
// SetClockSize places the tiles separately, so resizing loads nothing.
constexpr std::array<CClock::SegmentRect, CClock::SegmentCount> SegmentRects{{
    {0.0f, 0.0f, 1.0f, 0.16666667f},
    {0.0f, 0.83854169f, 1.0f, 1.0f},
    {0.0f, 0.16666667f, 0.16145833f, 0.83854169f},
    {0.83854169f, 0.16666667f, 1.0f, 0.83854169f},
    {0.16145833f, 0.16666667f, 0.5f, 0.50260418f},
    {0.5f, 0.16666667f, 0.83854169f, 0.50260418f},
    {0.16145833f, 0.50260418f, 0.5f, 0.83854169f},
    {0.5f, 0.50260418f, 0.83854169f, 0.83854169f},
}};

}  // namespace

CClock::CClock(tk::Component& owner, RESDATFILE& archive) : tk::Panel(owner), archive_(archive)
{
    SetParent(widgets::OwnerAsParent(owner));
    SetName("Clock");
    SetParentColor(true);
    SetBevelOuter(tk::Bevel::None);
    SetBevelInner(tk::Bevel::None);
    SetCaption("");
    for (int i = 0; i < SegmentCount; ++i) {
        tk::Image* segment = Make<tk::Image>();
        segment->SetParent(this);
        segment->SetName("ClockSegment" + std::to_string(i));
        segment->SetStretch(true);
        segment->SetCenter(true);
        segments_[static_cast<size_t>(i)] = segment;
    }
    // Must follow the loop, as it loads into the segments. No name is recorded yet, so all eight
    // are looked up.
    SetFraction(1.0f);
}

CClock::~CClock()
{
    for (tk::Image*& segment : segments_) {
        segment->Free();
        segment = nullptr;
    }
}

void CClock::SetClockSize(int side)
{
    SetBounds(Left(), Top(), side, side);
    for (int i = 0; i < SegmentCount; ++i) {
        const PixelRect r = SegmentPixels(i, side);
        segments_[static_cast<size_t>(i)]->SetBounds(r.left, r.top, r.width, r.height);
    }
}

const CClock::SegmentRect& CClock::SegmentPlace(int segment)
{
    return SegmentRects.at(static_cast<size_t>(segment));
}

CClock::PixelRect CClock::SegmentPixels(int segment, int side)
{
    const float s = static_cast<float>(side);
    const SegmentRect& r = SegmentPlace(segment);
    // Width and height are differences of truncated edges, so neighbours meet without a gap. At
    // side 100, segment 4 spans x 16 to 50 and segment 5 starts at 50.
    const int left = static_cast<int>(s * r.left);
    const int top = static_cast<int>(s * r.top);
    return {left, top, static_cast<int>(s * r.right) - left, static_cast<int>(s * r.bottom) - top};
}

int CClock::FrameBitmapNumber(int k, int segment)
{
    // Equal numbers over a range of frames are what saves loading. From frame 20 to 21 just
    // segment 6 changes, from 20 to 21, while segment 4 stays at 16 and segments 5 and 7 at 0.
    switch (segment) {
    case 0: return k == 60 ? 60 : 0;
    case 4: return k <= 15 ? k : (k <= 59 ? 16 : 60);
    case 5: return k <= 45 ? 0 : k;
    case 6: return k <= 15 ? 0 : (k <= 30 ? k : (k <= 59 ? 31 : 60));
    case 7:
        if (k <= 30) return 0;
        if (k <= 48) return k;
        if (k <= 50) return 49;
        if (k <= 55) return 51;
        if (k <= 59) return 56;
        return 60;
    default:  // the frame strips 1, 2 and 3 never change
        return 0;
    }
}

std::string CClock::FrameBitmapName(int frame, int segment)
{
    char name[32];
    // The number is written in hexadecimal: frame 60 of segment 0 gives "std\clock_0_3C.bmp".
    std::snprintf(name, sizeof name, "std\\clock_%d_%02X.bmp", segment, FrameBitmapNumber(frame, segment));
    return name;
}

void CClock::SetFraction(float x)
{
    if (!(x >= 0.0f)) {  // negative or not a number
        x = 0.0f;
    } else if (x > 1.0f) {
        x = 1.0f;
    }
    fraction_ = x;
    // Rounds to the nearest frame with halves going down: 0.5 gives 30.49 and so 30, and 1 gives
    // 60.49 and so 60, never 61.
    frame_ = static_cast<int>(static_cast<float>(FrameCount) * x + 0.49f);

    for (int i = 0; i < SegmentCount; ++i) {
        const std::string name = FrameBitmapName(frame_, i);
        if (name == shownNames_[static_cast<size_t>(i)]) {
            continue;
        }
        const int index = archive_.FindEntry(name);
        if (index < 0) {
            continue;  // tried again at the next call
        }
        // A bitmap that does not decode leaves the segment empty but counts as shown.
        archive_.LoadBmpEntry(index, *segments_[static_cast<size_t>(i)]);
        shownNames_[static_cast<size_t>(i)] = name;
    }
}
