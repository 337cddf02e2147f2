// CClock: frame choice from the fraction (clamping and rounding), the frame
// table's bitmap numbers, segment rectangles, loading only changed segments,
// and missing or broken bitmaps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "material/ResDatFile.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Panel.h"
#include "widgets/CClock.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Entry;

// Every bitmap the frame table names, each a small solid bitmap.
std::vector<Entry> AllClockBitmaps()
{
    // Many frames share a bitmap, so the set keeps one entry per name; segment 0, for example, has
    // number 0 at frame 0 and still at frame 59.
    std::set<std::string> names;
    for (int frame = 0; frame <= CClock::FrameCount; ++frame) {
        for (int segment = 0; segment < CClock::SegmentCount; ++segment) {
            names.insert(CClock::FrameBitmapName(frame, segment));
        }
    }
    std::vector<Entry> entries;
    for (const std::string& name : names) {
        entries.emplace_back(name, widgettest::SolidBmp(4, 4, tk::clNavy));
    }
    return entries;
}

// Each test calls Open first with the archive contents it needs; until then host and clock are
// null.
class ClockTest : public ::testing::Test {
protected:
    void Open(const std::vector<Entry>& entries)
    {
        // The file has to exist before RESDATFILE opens it, as Status is checked right after
        // construction.
        widgettest::WriteArchive(dir / "clock.dat", entries);
        archive = std::make_unique<RESDATFILE>(dir / "clock.dat");
        ASSERT_EQ(archive->Status(), 0);
        host = h.app->Make<tk::Panel>();
        clock = host->Make<CClock>(*archive);
    }

    testsupport::HeadlessApp h;
    testsupport::TempDir dir;
    std::unique_ptr<RESDATFILE> archive;
    tk::Panel* host = nullptr;
    CClock* clock = nullptr;
};

TEST_F(ClockTest, StartsFullAndIsChildOfItsOwner)
{
    Open(AllClockBitmaps());
    EXPECT_EQ(clock->Parent(), host);
    EXPECT_EQ(clock->Frame(), 60);
    EXPECT_FLOAT_EQ(clock->Fraction(), 1.0f);
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        EXPECT_EQ(clock->ShownName(i), CClock::FrameBitmapName(60, i));
        EXPECT_FALSE(clock->Segment(i).Picture().Empty());
        EXPECT_EQ(clock->Segment(i).Name(), "ClockSegment" + std::to_string(i));
    }
}

// The frame is the clamped fraction times 60, rounded to the nearest: 0.99 gives 59.4 and frame
// 59, 0.008 gives 0.48 and frame 0, 0.009 gives 0.54 and frame 1. The stored fraction is clamped
// but not rounded, and NaN counts as 0.
TEST_F(ClockTest, FractionChoosesFrame)
{
    Open(AllClockBitmaps());
    struct Case {
        float fraction;
        int frame;
        float stored;
    };
    const Case cases[] = {
        {1.0f, 60, 1.0f},    {5.0f, 60, 1.0f},
        {-0.3f, 0, 0.0f},    {0.5f, 30, 0.5f},
        {0.99f, 59, 0.99f},  {0.008f, 0, 0.008f},
        {0.009f, 1, 0.009f}, {std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
    };
    // One clock takes the cases in turn, so the segments must also follow jumps such as 60 to 0
    // and 0 to 30.
    for (const Case& c : cases) {
        clock->SetFraction(c.fraction);
        EXPECT_EQ(clock->Frame(), c.frame) << c.fraction;
        EXPECT_FLOAT_EQ(clock->Fraction(), c.stored) << c.fraction;
        for (int i = 0; i < CClock::SegmentCount; ++i) {
            EXPECT_EQ(clock->ShownName(i), CClock::FrameBitmapName(c.frame, i)) << c.fraction << " segment " << i;
        }
    }
    clock->SetFraction(0.5f);
    // The number in the name is hexadecimal: frame 30 is 1E.
    EXPECT_EQ(clock->ShownName(6), "std\\clock_6_1E.bmp");
}

TEST(ClockFrameTable, BitmapNumbers)
{
    struct Case {
        int frame, segment, number;
    };
    // The cases sit around the changes. Segment 4 holds number 16 from frame 16 to 59, segments 6,
    // 7 and 5 leave 0 at frames 16, 31 and 46, and frame 60 has its own bitmap for segment 0 and
    // for segments 4 to 7.
    const Case cases[] = {
        {0, 0, 0},   {59, 0, 0},  {60, 0, 60}, {60, 1, 0},  {60, 2, 0},  {60, 3, 0},  {15, 4, 15}, {16, 4, 16},
        {59, 4, 16}, {60, 4, 60}, {45, 5, 0},  {46, 5, 46}, {60, 5, 60}, {15, 6, 0},  {16, 6, 16}, {30, 6, 30},
        {31, 6, 31}, {59, 6, 31}, {60, 6, 60}, {30, 7, 0},  {31, 7, 31}, {48, 7, 48}, {49, 7, 49}, {50, 7, 49},
        {51, 7, 51}, {55, 7, 51}, {56, 7, 56}, {59, 7, 56}, {60, 7, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CClock::FrameBitmapNumber(c.frame, c.segment), c.number) << c.frame << "/" << c.segment;
    }
    EXPECT_EQ(CClock::FrameBitmapName(30, 6), "std\\clock_6_1E.bmp");
    EXPECT_EQ(CClock::FrameBitmapName(0, 3), "std\\clock_3_00.bmp");
    EXPECT_EQ(CClock::FrameBitmapName(60, 0), "std\\clock_0_3C.bmp");
}

TEST_F(ClockTest, SegmentRectanglesFollowTheSide)
{
    Open(AllClockBitmaps());
    clock->SetClockSize(192);
    EXPECT_EQ(clock->Width(), 192);
    EXPECT_EQ(clock->Height(), 192);
    // Left, top, right, bottom: four frame strips, then the quarters top left, top right, bottom
    // left, bottom right. The right strip runs down to 192, across the end of the bottom one.
    const tk::Rect expected[] = {
        {0, 0, 192, 32},  {0, 161, 192, 192}, {0, 32, 31, 161},  {161, 32, 192, 161},
        {31, 32, 96, 96}, {96, 32, 161, 96},  {31, 96, 96, 161}, {96, 96, 161, 161},
    };
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        EXPECT_EQ(clock->Segment(i).BoundsRect(), expected[i]) << "segment " << i;
    }
}

TEST_F(ClockTest, SameFrameLoadsNothingAndOnlyChangedSegmentsReload)
{
    Open(AllClockBitmaps());
    clock->SetFraction(0.5f);
    // Marker pictures show which segments were loaded again.
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        // The archive's bitmaps are 4 pixels wide, so a width of 1 proves that the marker is still
        // there.
        clock->Segment(i).SetPicture(tk::Bitmap(1, 1, 0xFFFF0000u));
    }
    clock->SetFraction(0.5f);
    clock->SetFraction(0.501f);  // still frame 30
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        EXPECT_EQ(clock->Segment(i).Picture().Width(), 1) << "segment " << i;
    }
    clock->SetFraction(0.6f);  // frame 36: segments 6 and 7 change
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        // Segment 6 goes from number 30 to 31 and segment 7 leaves 0, while segment 4 stays at 16
        // and segment 5 at 0.
        const bool reloaded = i == 6 || i == 7;
        EXPECT_EQ(clock->Segment(i).Picture().Width(), reloaded ? 4 : 1) << "segment " << i;
    }
}

TEST_F(ClockTest, MissingBitmapKeepsTheSegmentAndBrokenOneCountsAsShown)
{
    std::vector<Entry> entries;
    for (Entry& e : AllClockBitmaps()) {
        // The full dial shown first uses number 60 here, so the gap only matters once frame 0 is
        // asked for.
        if (e.first == "std\\clock_5_00.bmp") {
            continue;  // missing
        }
        if (e.first == "std\\clock_4_00.bmp") {
            e.second = "not a bitmap";
        }
        entries.push_back(e);
    }
    Open(entries);
    clock->SetFraction(0.0f);
    EXPECT_EQ(clock->ShownName(5), CClock::FrameBitmapName(60, 5));  // kept from the full dial
    EXPECT_FALSE(clock->Segment(5).Picture().Empty());
    // A bitmap that is found but cannot be read empties the picture and still takes over as the
    // shown name.
    EXPECT_EQ(clock->ShownName(4), "std\\clock_4_00.bmp");
    EXPECT_TRUE(clock->Segment(4).Picture().Empty());
}

TEST(ClockWithoutArchive, ShowsNothingAndRaisesNothing)
{
    testsupport::HeadlessApp h;
    RESDATFILE archive("no/such/archive.dat");
    auto* host = h.app->Make<tk::Panel>();
    CClock* clock = host->Make<CClock>(archive);
    clock->SetFraction(0.25f);
    // The frame follows the fraction, 0.25 × 60 = 15, even though no segment could load a picture.
    EXPECT_EQ(clock->Frame(), 15);
    for (int i = 0; i < CClock::SegmentCount; ++i) {
        EXPECT_TRUE(clock->ShownName(i).empty());
        EXPECT_TRUE(clock->Segment(i).Picture().Empty());
    }
}

}  // namespace
