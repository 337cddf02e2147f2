// The dial clock: a square panel of eight bitmap segments that together show
// how much of a time span is left, in 61 frames taken from the archive.
#pragma once

#include <array>
#include <string>

#include "toolkit/Image.h"
#include "toolkit/Panel.h"

class RESDATFILE;

class CClock : public tk::Panel {
public:
    static constexpr int SegmentCount = 8;
    static constexpr int FrameCount = 60;  // frames 0 (empty) to 60 (full)

    /// The owner is also the parent (when it is a control); the archive
    /// belongs to the caller and must outlive the clock.
    CClock(tk::Component& owner, RESDATFILE& archive);
    ~CClock() override;

    /// Makes the clock side × side and places the segments over the dial.
    void SetClockSize(int side);
    /// Shows the frame for the share of time left (clamped to 0..1).
    void SetFraction(float x);

    float Fraction() const { return fraction_; }
    int Frame() const { return frame_; }
    tk::Image& Segment(int i) const { return *segments_[static_cast<size_t>(i)]; }
    /// The bitmap name last loaded into segment i (empty before any).
    const std::string& ShownName(int i) const { return shownNames_[static_cast<size_t>(i)]; }

    /// The archive entry that segment `segment` shows in frame `frame`.
    static std::string FrameBitmapName(int frame, int segment);
    /// The bitmap number of the frame table for a frame and segment.
    static int FrameBitmapNumber(int frame, int segment);

    /// Where a segment lies on the dial, as fractions of the clock's side.
    struct SegmentRect {
        float left, top, right, bottom;
    };
    static const SegmentRect& SegmentPlace(int segment);
    /// A segment's rectangle on a dial of `side` pixels (truncated).
    struct PixelRect {
        int left, top, width, height;
    };
    static PixelRect SegmentPixels(int segment, int side);

private:
    std::array<tk::Image*, SegmentCount> segments_{};
    std::array<std::string, SegmentCount> shownNames_;
    float fraction_ = 1.0f;
    int frame_ = FrameCount;
    RESDATFILE& archive_;
};
