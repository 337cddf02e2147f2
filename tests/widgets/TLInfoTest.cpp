// TLInfo: the message line's looks and its layout from the parent's size.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "toolkit/Panel.h"
#include "widgets/TLInfo.h"

// Lays the line out for two parent sizes, calling FitToParent() after each SetBounds, because the
// expected rectangle follows from the parent's size at that moment.
TEST(TLInfo, FillsTheParentWidthAndSitsInTheMiddleSixth)
{
    testsupport::HeadlessApp h;
    auto* parent = h.app->Make<tk::Panel>();
    parent->SetBevelOuter(tk::Bevel::None);
    parent->SetBounds(0, 0, 1050, 700);
    TLInfo* line = parent->Make<TLInfo>();
    line->SetCaption("KONIEC TRENINGU");
    line->FitToParent();

    EXPECT_EQ(line->Parent(), parent);
    // Height is 700 / 6 = 116, rounded down; top is (700 - 116) / 2 = 292, so bottom is 408.
    EXPECT_EQ(line->BoundsRect(), (tk::Rect{0, 292, 1050, 408}));
    EXPECT_FALSE(line->AutoSize());
    EXPECT_TRUE(line->Transparent());
    EXPECT_EQ(line->GetAlignment(), tk::Alignment::Center);
    EXPECT_EQ(line->Layout(), tk::TextLayout::Center);

    parent->SetBounds(0, 0, 800, 600);
    line->FitToParent();
    EXPECT_EQ(line->BoundsRect(), (tk::Rect{0, 250, 800, 350}));
}
