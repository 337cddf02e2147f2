// Redrawing what changed:
// - a change marks the control's place on its form (client coordinates),
//   a move its old and its new place, hiding the place it leaves; nothing
//   inside a hidden container, nothing for a value set again;
// - a frame painted from those places onto a kept surface gives the same
//   pixels as painting the whole form, open drop-down lists included, and
//   leaves out what an opaque panel covers;
// - texts are rendered once and then reused, within the cache's bounds.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/FramePainter.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/Shape.h"
#include "toolkit/TextCache.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct RedrawTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = nullptr;
    tk::Panel* panel = nullptr;
    tk::Label* label = nullptr;
    tk::Shape* shape = nullptr;

    void SetUp() override
    {
        form = h.app->Make<tk::Form>();
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 320, 200);
        panel = form->Make<tk::Panel>();
        panel->SetParent(form);
        panel->SetBounds(100, 50, 200, 120);
        label = panel->Make<tk::Label>();
        label->SetParent(panel);
        label->SetAutoSize(false);
        label->SetBounds(10, 20, 80, 16);
        label->SetCaption("before");
        shape = form->Make<tk::Shape>();
        shape->SetParent(form);
        shape->SetBounds(5, 5, 40, 30);
        form->Show();
        form->MarkRedrawn();
    }
};

TEST_F(RedrawTest, ChangesMarkOnlyTheirPlaces)
{
    EXPECT_FALSE(form->NeedsRedraw());
    label->SetCaption("before");  // no change
    EXPECT_FALSE(form->NeedsRedraw());

    label->SetCaption("after");
    EXPECT_FALSE(form->NeedsFullRedraw());
    EXPECT_EQ(form->DirtyRects(), (std::vector<tk::Rect>{{110, 70, 190, 86}}));

    form->MarkRedrawn();
    shape->SetBounds(200, 5, 40, 30);  // away from the panel: two places
    EXPECT_EQ(form->DirtyRects(), (std::vector<tk::Rect>{{5, 5, 45, 35}, {200, 5, 240, 35}}));

    form->MarkRedrawn();
    shape->SetBounds(210, 20, 40, 30);  // over its old place: one around both
    EXPECT_EQ(form->DirtyRects(), (std::vector<tk::Rect>{{200, 5, 250, 50}}));

    form->MarkRedrawn();
    panel->Hide();
    EXPECT_EQ(form->DirtyRects(), (std::vector<tk::Rect>{{100, 50, 300, 170}}));
    form->MarkRedrawn();
    label->SetCaption("hidden");  // inside the hidden panel
    EXPECT_FALSE(form->NeedsRedraw());

    form->SetBorderStyle(tk::BorderStyle::Single);  // the form itself: all of it
    EXPECT_TRUE(form->NeedsFullRedraw());
}

/// The surface's pixels as a bitmap.
tk::Bitmap Pixels(SDL_Surface* s)
{
    tk::Bitmap b(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&b.Pixels()[static_cast<size_t>(y) * s->w],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return b;
}

TEST_F(RedrawTest, PaintingThePlacesGivesTheWholeFormsPixels)
{
    auto* combo = form->Make<tk::ComboBox>();
    combo->SetParent(form);
    combo->SetBounds(5, 60, 80, 21);
    combo->SetItems({"one", "two", "three"});
    combo->SetItemIndex(0);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    {
        tk::FramePainter painter(h.app->Fonts());
        ASSERT_TRUE(painter.SetTarget(surface));
        EXPECT_EQ(painter.Paint(*form), (std::vector<tk::Rect>{{0, 0, 320, 200}}));  // a new target: all
        EXPECT_TRUE(painter.Paint(*form).empty());                                   // nothing changed

        const struct {
            const char* what;
            std::function<void()> change;
        } steps[] = {
            {"caption", [&] { label->SetCaption("after"); }},
            {"colour", [&] { panel->SetColor(tk::clYellow); }},
            {"move", [&] { shape->SetBounds(150, 10, 60, 60); }},
            {"list opened", [&] { combo->SetDroppedDown(true); }},
            {"item",
             [&] {
                 tk::KeyEvent down{tk::VK_DOWN, 0, false};
                 combo->DispatchKeyDown(down);
             }},
            {"list closed", [&] { combo->SetDroppedDown(false); }},
            {"hidden", [&] { panel->Hide(); }},
            {"caption again", [&] { label->SetCaption("before"); }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            const bool changed = form->NeedsRedraw();
            const std::vector<tk::Rect> painted = painter.Paint(*form);
            EXPECT_EQ(painted.empty(), !changed);
            for (const tk::Rect& r : painted) EXPECT_LT(r.Width() * r.Height(), 320 * 200);
            const tk::Bitmap whole = tk::RenderToBitmap(*form);
            EXPECT_EQ(Pixels(surface).Pixels(), whole.Pixels());
        }
    }
    SDL_FreeSurface(surface);
}

/// A control that counts how often it is painted.
struct PaintCounter : tk::Control {
    using tk::Control::Control;
    int paints = 0;
    void Paint(tk::Canvas& canvas) override
    {
        ++paints;
        canvas.brush = {tk::clRed, tk::BrushStyle::Solid};
        canvas.FillRect({0, 0, Width(), Height()});
    }
};

TEST_F(RedrawTest, WhatAnOpaquePanelCoversIsNotPaintedAndLooksTheSame)
{
    // Beneath the panel: a control reaching out of it to the left and a
    // combo box whose open list lies over the panel; on it, the label.
    auto* beneath = form->Make<PaintCounter>();
    beneath->SetParent(form);
    beneath->SetBounds(60, 60, 100, 40);
    auto* combo = form->Make<tk::ComboBox>();
    combo->SetParent(form);
    combo->SetBounds(60, 100, 80, 21);
    combo->SetItems({"one", "two", "three", "four"});
    panel->BringToFront();
    combo->SetDroppedDown(true);
    ASSERT_GT(combo->DropDownRect().bottom, 121);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    {
        tk::FramePainter painter(h.app->Fonts());
        ASSERT_TRUE(painter.SetTarget(surface));
        painter.Paint(*form);
        const int before = beneath->paints;

        const struct {
            const char* what;
            std::function<void()> change;
            bool beneathPainted;
        } steps[] = {
            {"inside the panel, over the one beneath", [&] { label->SetCaption("after"); }, false},
            {"inside the panel, under the open list", [&] { label->SetBounds(10, 75, 80, 16); }, false},
            {"reaching out of the panel",
             [&] {
                 form->InvalidateRect({90, 70, 120, 90});
             },
             true},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            const int paints = beneath->paints;
            step.change();
            ASSERT_FALSE(painter.Paint(*form).empty());
            EXPECT_EQ(beneath->paints > paints, step.beneathPainted);
            EXPECT_EQ(Pixels(surface).Pixels(), tk::RenderToBitmap(*form).Pixels());
        }
        EXPECT_GT(beneath->paints, before);
    }
    SDL_FreeSurface(surface);
}

TEST(TextCache, RendersATextOnceAndKeepsTheMostRecentWithinItsBounds)
{
    testsupport::HeadlessApp h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        tk::TextCache cache(renderer, 2, 1u << 20);
        tk::Font font;
        font.name = "Arial";
        font.size = 12;
        const tk::TextCache::Drawn first = cache.Get(h.app->Fonts(), font, "Tarnilo");
        ASSERT_NE(first.texture, nullptr);
        EXPECT_EQ(first.width, h.app->Fonts().TextWidth(font, "Tarnilo"));
        EXPECT_EQ(cache.Get(h.app->Fonts(), font, "Tarnilo").texture, first.texture);
        EXPECT_EQ(cache.Count(), 1u);

        tk::Font red = font;
        red.color = tk::clRed;
        EXPECT_NE(cache.Get(h.app->Fonts(), red, "Tarnilo").texture, first.texture);  // colour counts
        EXPECT_EQ(cache.Count(), 2u);
        cache.Get(h.app->Fonts(), font, "Tarnilo");  // most recent again
        cache.Get(h.app->Fonts(), font, "third");    // the red one goes
        EXPECT_EQ(cache.Count(), 2u);
        EXPECT_EQ(cache.Get(h.app->Fonts(), font, "Tarnilo").texture, first.texture);

        tk::TextCache small(renderer, 10, 1);  // a byte limit below one text keeps just the last
        small.Get(h.app->Fonts(), font, "one");
        small.Get(h.app->Fonts(), font, "two");
        EXPECT_EQ(small.Count(), 1u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
