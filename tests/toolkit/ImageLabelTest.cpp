// Placement and sizing:
// - an image's destination rectangle for stretch, proportional and centre;
// - an auto-sized label takes its measured text size, keeping the right edge
//   when right-aligned, and follows font changes.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"

namespace {

TEST(ImagePlacement, DestRectFollowsStretchProportionalAndCenter)
{
    testsupport::HeadlessApp h;
    auto* form = h.app->Make<tk::Form>();
    auto* image = form->Make<tk::Image>();
    image->SetBounds(0, 0, 200, 100);
    struct Case {
        int pw, ph;
        bool stretch, proportional, center;
        tk::Rect expected;
    };
    const Case cases[] = {
        {50, 40, false, false, false, {0, 0, 50, 40}},
        {50, 40, false, false, true, {75, 30, 125, 70}},
        {50, 40, true, false, false, {0, 0, 200, 100}},
        {50, 40, false, true, false, {0, 0, 50, 40}},     // proportional never enlarges
        {50, 40, true, true, false, {0, 0, 125, 100}},    // stretched keeping the aspect
        {400, 100, false, true, false, {0, 0, 200, 50}},  // too big: shrunk
        {400, 100, false, true, true, {0, 25, 200, 75}},
        {300, 300, true, true, true, {50, 0, 150, 100}},
        {400, 100, false, false, false, {0, 0, 400, 100}},  // plain: unscaled, clipped when drawn
        {0, 0, false, true, true, {100, 50, 100, 50}},      // no picture: an empty rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pw) + "x" + std::to_string(c.ph) + " s" + std::to_string(c.stretch) + " p" +
                     std::to_string(c.proportional) + " c" + std::to_string(c.center));
        image->SetPicture(c.pw > 0 ? tk::Bitmap(c.pw, c.ph) : tk::Bitmap());
        image->SetStretch(c.stretch);
        image->SetProportional(c.proportional);
        image->SetCenter(c.center);
        EXPECT_EQ(image->DestRect(), c.expected);
    }
}

TEST(LabelAutoSize, TakesTheMeasuredTextSize)
{
    testsupport::HeadlessApp h;
    auto* form = h.app->Make<tk::Form>();
    auto* label = form->Make<tk::Label>();
    label->SetParent(form);
    tk::Font font;
    font.name = "Arial";
    font.size = 12;
    form->SetFont(font);
    label->SetBounds(100, 10, 10, 10);
    label->SetCaption("Ludzie");
    const tk::Size extent = h.app->Fonts().TextExtent(font, "Ludzie");
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(label->Width(), extent.cx);
    EXPECT_EQ(label->Height(), extent.cy);
    EXPECT_EQ(label->Left(), 100);

    label->SetAlignment(tk::Alignment::Right);
    const int right = label->Left() + label->Width();
    label->SetCaption("Ludzie i zwierzeta");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_GT(label->Width(), extent.cx);

    font.size = 24;  // the inherited font grows: so does the label
    const int before = label->Height();
    form->SetFont(font);
    EXPECT_GT(label->Height(), before);

    label->SetAutoSize(false);
    label->SetCaption("x");
    EXPECT_GT(label->Width(), h.app->Fonts().TextWidth(font, "x"));
}

}  // namespace
