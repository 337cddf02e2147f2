// The canvas over SDL's software renderer: outlines centred on the edge as
// the system draws them, clear pens and brushes, lines without their end
// point, ellipses inside their rectangle, text in the font colour within its
// extent, pictures stretched, and clipping (an empty clip draws nothing).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "toolkit/BitmapScaling.h"
#include "toolkit/FontEngine.h"
#include "toolkit/SdlCanvas.h"

namespace {

// No test draws in this colour, so a pixel that still equals it is one that nothing has painted.
constexpr tk::TColor kBack = tk::RGB(10, 20, 30);

/// A canvas on an off-screen surface, cleared to kBack.
class Surface {
public:
    Surface(int width, int height) : width_(width), height_(height)
    {
        // The renderer draws into this surface and the canvas draws through the renderer, so the
        // three are made in this order.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<tk::SdlCanvas>(renderer_, fonts_, tk::Size{width, height});
        // The background is cleared through SDL itself, not through the canvas, so it does not
        // depend on the code under test.
        SDL_SetRenderDrawColor(renderer_, tk::RedOf(kBack), tk::GreenOf(kBack), tk::BlueOf(kBack), 255);
        SDL_RenderClear(renderer_);
    }
    ~Surface()
    {
        // Taken down in the reverse order: the canvas while its renderer still exists, and the
        // renderer before the surface it draws into.
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    tk::Canvas& canvas() { return *canvas_; }

    tk::TColor At(int x, int y)
    {
        // SDL may queue drawing commands; without the flush the surface could still hold the
        // pixels from before the last calls.
        SDL_RenderFlush(renderer_);
        uint32_t p = 0;
        // Rows are pitch bytes apart, which may be more than width * 4. Read as one 32-bit word,
        // ARGB8888 has red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
        std::memcpy(&p, static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4, 4);
        return tk::RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                       static_cast<int>(p & 0xFF));
    }
    /// The smallest rectangle holding every pixel of the colour (empty if none).
    tk::Rect Extent(tk::TColor color)
    {
        // Starts inside out, so the first matching pixel sets all four sides. Right and bottom lie
        // one past the last match: a single pixel at (3, 4) gives {3, 4, 4, 5}.
        tk::Rect r{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) == color) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        // Any match makes right at least 1, so 0 can only mean that the colour was not found.
        return r.right == 0 ? tk::Rect{} : r;
    }
    int Count(tk::TColor color)
    {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) n += At(x, y) == color;
        return n;
    }

private:
    int width_, height_;
    // Declared before canvas_, which is given a reference to it, so that it is built first and
    // destroyed last.
    tk::FontEngine fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<tk::SdlCanvas> canvas_;
};

TEST(GraphicsCanvas, RectangleOutlineIsCentredOnTheEdge)
{
    struct Case {
        int penWidth;
        // Right and bottom are exclusive. An even pen has no middle pixel and puts the extra one
        // to the left and above: width 8 covers 6 to 13 around pixel 10 and 25 to 32 around pixel
        // 29, hence {6, 6, 33, 33} with the fill starting at 14.
        tk::Rect outer;    // where the pen's colour reaches
        tk::Point inside;  // first pixel of the fill
    };
    // Rectangle (10, 10, 30, 30): the outline runs along pixels 10 and 29.
    for (const Case c :
         {Case{1, {10, 10, 30, 30}, {11, 11}}, Case{3, {9, 9, 31, 31}, {12, 12}}, Case{8, {6, 6, 33, 33}, {14, 14}}}) {
        // A fresh surface for each width, or the outline of an earlier case would count in the
        // extent.
        Surface s(40, 40);
        s.canvas().pen = {tk::clRed, c.penWidth, tk::PenStyle::Solid};
        s.canvas().brush = {tk::clYellow, tk::BrushStyle::Solid};
        s.canvas().Rectangle({10, 10, 30, 30});
        EXPECT_EQ(s.Extent(tk::clRed), c.outer) << c.penWidth;
        EXPECT_EQ(s.At(c.inside.x, c.inside.y), tk::clYellow) << c.penWidth;
        // The pixel just before the fill still has the pen's colour, so outline and fill meet
        // without a gap.
        EXPECT_EQ(s.At(c.inside.x - 1, c.inside.y), tk::clRed) << c.penWidth;
    }
}

TEST(GraphicsCanvas, ClearPenAndClearBrush)
{
    Surface s(40, 40);
    s.canvas().pen.style = tk::PenStyle::Clear;
    s.canvas().brush = {tk::clYellow, tk::BrushStyle::Solid};
    s.canvas().Rectangle({10, 10, 30, 30});
    // With no outline the fill takes the edge pixels too, 10 to 29 in both directions.
    EXPECT_EQ(s.Extent(tk::clYellow), (tk::Rect{10, 10, 30, 30}));

    s.canvas().pen = {tk::clRed, 2, tk::PenStyle::Solid};
    s.canvas().brush.style = tk::BrushStyle::Clear;
    s.canvas().Rectangle({0, 0, 8, 8});
    EXPECT_EQ(s.At(4, 4), kBack);
    EXPECT_EQ(s.At(0, 0), tk::clRed);
    // The brush is still the clear one set for the rectangle above, and FillRect has to respect it
    // as well.
    s.canvas().FillRect({20, 0, 25, 5});  // clear brush: nothing
    EXPECT_EQ(s.At(22, 2), kBack);
}

TEST(GraphicsCanvas, LinesLeaveOutTheirEndPoint)
{
    Surface s(20, 20);
    s.canvas().pen = {tk::clBlue, 1, tk::PenStyle::Solid};
    s.canvas().Line({2, 5}, {12, 5});
    // Drawn upwards, so the pixel left out is the top one, y = 10: it is the end in the drawing
    // direction that is missing, not the larger coordinate.
    s.canvas().Line({15, 15}, {15, 10});
    s.canvas().Line({0, 0}, {4, 4});
    EXPECT_EQ(s.At(2, 5), tk::clBlue);
    EXPECT_EQ(s.At(11, 5), tk::clBlue);
    EXPECT_EQ(s.At(12, 5), kBack);
    EXPECT_EQ(s.At(15, 15), tk::clBlue);
    EXPECT_EQ(s.At(15, 11), tk::clBlue);
    EXPECT_EQ(s.At(15, 10), kBack);
    EXPECT_EQ(s.At(3, 3), tk::clBlue);
    EXPECT_EQ(s.At(4, 4), kBack);
}

TEST(GraphicsCanvas, EllipseStaysInsideItsRectangle)
{
    Surface s(40, 40);
    s.canvas().pen = {tk::clRed, 1, tk::PenStyle::Solid};
    s.canvas().brush = {tk::clYellow, tk::BrushStyle::Solid};
    s.canvas().Ellipse({5, 5, 35, 25});
    // The outline touches all four sides, so the ellipse is neither cut off nor a pixel short on
    // the right or at the bottom.
    EXPECT_EQ(s.Extent(tk::clRed), (tk::Rect{5, 5, 35, 25}));
    EXPECT_EQ(s.At(20, 15), tk::clYellow);
    EXPECT_EQ(s.At(5, 5), kBack);  // corners stay free
    EXPECT_EQ(s.At(34, 24), kBack);
}

TEST(GraphicsCanvas, TextIsDrawnInTheFontColourWithinItsExtent)
{
    Surface s(200, 60);
    s.canvas().font.name = "Arial";
    s.canvas().font.size = 20;
    s.canvas().font.color = tk::clBlack;
    s.canvas().brush = {tk::clWhite, tk::BrushStyle::Solid};
    // Text put at (0, 0) now lands at (10, 5). At and Extent read surface pixels and know nothing
    // of the origin, so the expectations below add it themselves.
    s.canvas().SetOrigin({10, 5});
    const tk::Size extent = s.canvas().TextExtent("HELLO");
    s.canvas().TextOut(0, 0, "HELLO");
    // The box is filled with the brush; the black of the letters lies inside it.
    const tk::Rect ink = s.Extent(tk::clBlack);
    // More than half the measured width has to be inked, which a single drawn letter out of the
    // five would not reach. Only pixels of pure black count, not blended ones.
    EXPECT_GT(ink.Width(), extent.cx / 2);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + extent.cx);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + extent.cy);
    EXPECT_EQ(s.At(10, 5), tk::clWhite);
    // The first column past the measured width: the filled box must not be wider than TextExtent
    // says.
    EXPECT_EQ(s.At(10 + extent.cx, 5), kBack);
}

TEST(GraphicsCanvas, PicturesAreStretchedAndDrawnAtTheOrigin)
{
    Surface s(40, 40);
    // Green everywhere but in the bottom right pixel, so a flipped or shifted picture shows up at
    // the corners.
    tk::Bitmap picture(2, 2, 0xFF00FF00u);
    picture.SetPixel(1, 1, 0xFFFF0000u);
    s.canvas().SetOrigin({4, 4});
    s.canvas().StretchDraw({0, 0, 20, 20}, picture);
    EXPECT_EQ(s.At(4, 4), tk::clLime);
    // With the origin at 4, the 20 pixels of the target run from 4 to 23, and 24 is the first one
    // outside.
    EXPECT_EQ(s.At(23, 23), tk::clRed);
    EXPECT_EQ(s.At(24, 24), kBack);
    s.canvas().Draw(30, 0, picture);
    // Draw keeps the picture's own size: 30 + 4 puts it on columns 34 and 35 and on rows 4 and 5,
    // with the red pixel last.
    EXPECT_EQ(s.At(35, 5), tk::clRed);
    EXPECT_EQ(s.At(36, 6), kBack);
}

TEST(GraphicsCanvas, AClippedStretchCoversTheSamePixelsAsAnUnclippedOne)
{
    tk::Bitmap picture(3, 3, 0xFF000000u);
    // Nine different greys, from 0 up to 8 * 0x1C = 0xE0, so no channel carries into its neighbour
    // and a pixel taken from the wrong place is noticed.
    for (int i = 0; i < 9; ++i) picture.SetPixel(i % 3, i / 3, 0xFF000000u | static_cast<uint32_t>(i * 0x1C1C1C));
    Surface whole(40, 40);
    whole.canvas().StretchDraw({5, 5, 35, 35}, picture);
    Surface part(40, 40);
    // Each source pixel covers 10 target pixels, with borders at 15 and 25. This clip starts and
    // ends between borders, so a stretch that began again at the clip's edge would give different
    // pixels.
    part.canvas().SetClip({12, 17, 29, 31});
    part.canvas().StretchDraw({5, 5, 35, 35}, picture);
    for (int y = 17; y < 31; ++y)
        for (int x = 12; x < 29; ++x) ASSERT_EQ(part.At(x, y), whole.At(x, y)) << x << "," << y;

    // Shrinking averages: black and white columns become grey.
    tk::Bitmap stripes(4, 1, 0xFF000000u);
    stripes.SetPixel(1, 0, 0xFFFFFFFFu);
    stripes.SetPixel(3, 0, 0xFFFFFFFFu);
    // Each result pixel covers one black and one white column: (0 + 255) / 2 is 127.5, so either
    // rounding is accepted.
    const tk::Bitmap half = tk::ScalePart(stripes, 2, 1, {0, 0, 2, 1});
    ASSERT_EQ(half.Width(), 2);
    EXPECT_NEAR(static_cast<int>(half.Pixel(0, 0) & 0xFF), 128, 1);
    EXPECT_EQ(half.Pixel(1, 0) >> 24, 0xFFu);
}

TEST(GraphicsCanvas, EverythingIsClippedAndAnEmptyClipDrawsNothing)
{
    Surface s(40, 40);
    tk::Canvas& c = s.canvas();
    c.brush = {tk::clYellow, tk::BrushStyle::Solid};
    c.pen = {tk::clRed, 1, tk::PenStyle::Solid};
    c.font.color = tk::clBlack;
    c.SetClip({10, 10, 20, 20});
    c.Rectangle({0, 0, 40, 40});
    c.TextOut(0, 8, "WWWWWW");
    // Drawn last and over the whole surface, so it must fill the clip exactly. It also hides the
    // yellow of the rectangle, which the extent measured after the second clip would otherwise
    // include.
    c.StretchDraw({0, 0, 40, 40}, tk::Bitmap(1, 1, 0xFF0000FFu));
    EXPECT_EQ(s.Extent(tk::clBlue), (tk::Rect{10, 10, 20, 20}));
    EXPECT_EQ(s.At(9, 9), kBack);
    // A new clip holds for everything drawn after it, fills included.
    c.SetClip({25, 25, 35, 35});
    c.FillRect({0, 0, 40, 40});
    EXPECT_EQ(s.Extent(tk::clYellow), (tk::Rect{25, 25, 35, 35}));

    Surface e(40, 40);
    // Left equals right and top equals bottom. Such a clip must not be taken for having no clip at
    // all, which would let the fill cover everything.
    e.canvas().SetClip({30, 30, 30, 30});
    e.canvas().brush = {tk::clYellow, tk::BrushStyle::Solid};
    e.canvas().FillRect({0, 0, 40, 40});
    e.canvas().font.color = tk::clBlack;
    e.canvas().TextOut(0, 0, "WWWW");
    e.canvas().StretchDraw({0, 0, 40, 40}, tk::Bitmap(1, 1, 0xFF0000FFu));
    // Every one of the 1600 pixels is still background, whichever of the three calls might have
    // drawn.
    EXPECT_EQ(e.Count(kBack), 40 * 40);
}

}  // namespace
