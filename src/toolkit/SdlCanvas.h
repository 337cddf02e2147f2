// The canvas over an SDL 2-D renderer: an off-screen surface (through
// SDL_CreateSoftwareRenderer) or a window. Fills and outlines are clipped
// here, pictures and text by the renderer's clip rectangle. On a software
// renderer whose surface it is given, pictures and texts are blitted onto
// that surface straight from their pixels (what the renderer does with a
// texture, without making a texture, a copy of the pixels, each time).
#pragma once

#include "toolkit/Canvas.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tk {

class FontEngine;
class TextCache;

class SdlCanvas final : public Canvas {
public:
    /// Draws on `renderer`, whose target is `deviceSize` pixels; text comes
    /// from `fonts`, and from `texts` when given (the same pixels, rendered
    /// once and kept for that renderer). `surface`, when given, is the
    /// surface a software renderer draws on. The origin starts at (0, 0) and
    /// the clip is the target.
    SdlCanvas(SDL_Renderer* renderer, FontEngine& fonts, Size deviceSize, TextCache* texts = nullptr,
              SDL_Surface* surface = nullptr);

    void FillRect(const Rect& r) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& r) override;
    void RoundRect(const Rect& r, int cornerWidth, int cornerHeight) override;
    void Line(Point a, Point b) override;
    void TextOut(int x, int y, std::string_view cp1250Text) override;
    Size TextExtent(std::string_view cp1250Text) override;
    void StretchDraw(const Rect& r, const Bitmap& picture) override;
    void Draw(int x, int y, const Bitmap& picture) override;

    void SetOrigin(Point deviceOrigin) override { origin_ = deviceOrigin; }
    Point Origin() const override { return origin_; }
    void SetClip(const Rect& deviceClip) override;
    Rect Clip() const override { return clip_; }

private:
    /// Fills a rectangle in device pixels, clipped.
    void FillDevice(Rect r, TColor color);
    /// A rectangle in canvas coordinates moved to device pixels.
    Rect ToDevice(const Rect& r) const;
    /// Fill and outline of a shape with rounded corners of the given radii
    /// (half the size for an ellipse).
    void RoundShape(const Rect& r, double radiusX, double radiusY, bool ellipse);
    /// Copies a picture into a device rectangle through the renderer.
    void Blit(const Rect& device, const Bitmap& picture);
    /// Copies `pixels` (blended by their alpha) with their top-left corner at
    /// (x, y) in device pixels, within the clip.
    void CopyPixels(SDL_Surface* pixels, int x, int y);
    /// Hands the clip to the renderer (when it changed); false when the clip
    /// is empty and nothing may be drawn.
    bool ApplyClip();

    SDL_Renderer* renderer_;
    FontEngine& fonts_;
    TextCache* texts_;
    SDL_Surface* surface_;
    Size deviceSize_;
    Point origin_{};
    Rect clip_{};
    Rect applied_{};  // the clip the renderer has; empty before the first
};

}  // namespace tk
