// What a tick of the one-second timer changes on a screen waiting for an
// answer: the bar's clock and times, not the screen. A window repaints only
// those places, and nothing at all once nothing changes.
#include "screen/TrainingFixture.h"
#include "widgets/ControlPanel.h"

namespace {

using namespace screentest;

class Redraw : public TrainingFixture {};

TEST_F(Redraw, ASecondsTickMarksOnlyTheBarsClockAndTimes)
{
    Start(LevelOne({{"szczeka", "pies"}, {"mruczy", "kot"}}));
    SetReactionMinutes(1);  // the clock counts the answer's time down
    Run([&] {
        PassOpening();
        Tick();
        const tk::Rect bar = form->controlBar->BoundsRect();
        const int screenArea = form->ClientWidth() * form->ClientHeight();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            form->MarkRedrawn();
            Tick();
            EXPECT_EQ(State(), 0);
            EXPECT_FALSE(form->NeedsFullRedraw());
            EXPECT_TRUE(form->NeedsRedraw());  // the clock moved on
            int area = 0;
            for (const tk::Rect& r : form->DirtyRects()) {
                EXPECT_TRUE(r.left >= bar.left && r.top >= bar.top && r.right <= bar.right && r.bottom <= bar.bottom)
                    << r.left << "," << r.top << " " << r.right << "," << r.bottom;
                area += r.Width() * r.Height();
            }
            EXPECT_LT(area, screenArea / 20);
        }
        form->MarkRedrawn();
        h.backend.Advance(100);  // between ticks nothing changes
        EXPECT_FALSE(form->NeedsRedraw());
        Key(tk::VK_ESCAPE);
    });
}

}  // namespace
