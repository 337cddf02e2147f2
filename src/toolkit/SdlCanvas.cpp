// The canvas over an SDL 2-D renderer. Outlines follow the system's rules: a
// pen of width w drawn along a line of pixels covers w/2 pixels before it and
// the rest after it, and the outline of a rectangle (l, t, r, b) runs along
// its first and last pixels (l and r - 1, t and b - 1).
#include "toolkit/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "toolkit/BitmapScaling.h"
#include "toolkit/FontEngine.h"
#include "toolkit/TextCache.h"

namespace tk {

namespace {

Rect Intersect(const Rect& a, const Rect& b)
{
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

bool IsEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

int PenWidth(const Pen& pen)
{
    // Width 0 draws one pixel, as the system's cosmetic pen does.
    return std::max(pen.width, 1);
}

/// The outer edge of the outline of (l, t, r, b) for a pen of width w.
Rect OuterOfOutline(const Rect& r, int w)
{
    const int before = w / 2;
    return {r.left - before, r.top - before, r.right - 1 - before + w, r.bottom - 1 - before + w};
}

/// Horizontal extent [from, to) of a rounded shape in row y, empty when the
/// row misses it. Rows and columns are sampled at pixel centres.
bool SpanAt(const Rect& r, double rx, double ry, int y, int& from, int& to)
{
    if (IsEmpty(r) || y < r.top || y >= r.bottom) return false;
    double inset = 0.0;
    if (rx > 0.0 && ry > 0.0) {
        const double yc = y + 0.5;
        double dy = 0.0;
        if (yc < r.top + ry) dy = (r.top + ry) - yc;
        else if (yc > r.bottom - ry) dy = yc - (r.bottom - ry);
        if (dy > 0.0) {
            const double q = std::max(0.0, 1.0 - (dy / ry) * (dy / ry));
            inset = rx * (1.0 - std::sqrt(q));
        }
    }
    from = r.left + static_cast<int>(std::lround(inset));
    to = r.right - static_cast<int>(std::lround(inset));
    return to > from;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontEngine& fonts, Size deviceSize, TextCache* texts, SDL_Surface* surface)
    : renderer_(renderer), fonts_(fonts), texts_(texts), surface_(surface),
      deviceSize_(deviceSize), clip_{0, 0, deviceSize.cx, deviceSize.cy}
{}

void SdlCanvas::SetClip(const Rect& deviceClip)
{
    clip_ = Intersect(deviceClip, Rect{0, 0, deviceSize_.cx, deviceSize_.cy});
}

Rect SdlCanvas::ToDevice(const Rect& r) const
{
    return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
}

void SdlCanvas::FillDevice(Rect r, TColor color)
{
    r = Intersect(r, clip_);
    if (IsEmpty(r) || !ApplyClip()) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(RedOf(color)), static_cast<Uint8>(GreenOf(color)),
                           static_cast<Uint8>(BlueOf(color)), 255);
    const SDL_Rect s{r.left, r.top, r.Width(), r.Height()};
    SDL_RenderFillRect(renderer_, &s);
}

bool SdlCanvas::ApplyClip()
{
    // SDL takes an empty clip rectangle as "no clipping": draw nothing then.
    if (IsEmpty(clip_)) return false;
    if (!(applied_ == clip_)) {
        const SDL_Rect s{clip_.left, clip_.top, clip_.Width(), clip_.Height()};
        SDL_RenderSetClipRect(renderer_, &s);
        applied_ = clip_;
    }
    return true;
}

void SdlCanvas::FillRect(const Rect& r)
{
    if (brush.style == BrushStyle::Clear) return;
    FillDevice(ToDevice(r), brush.color);
}

void SdlCanvas::Rectangle(const Rect& r)
{
    const Rect d = ToDevice(r);
    if (pen.style == PenStyle::Clear) {
        if (brush.style != BrushStyle::Clear) FillDevice(d, brush.color);
        return;
    }
    const int w = PenWidth(pen);
    const Rect outer = OuterOfOutline(d, w);
    const Rect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (brush.style != BrushStyle::Clear && !IsEmpty(inner)) FillDevice(inner, brush.color);
    if (pen.style == PenStyle::Solid || w > 1) {
        // Styled pens wider than one pixel draw solid, as the system's do.
        FillDevice({outer.left, outer.top, outer.right, std::min(outer.top + w, outer.bottom)}, pen.color);
        FillDevice({outer.left, std::max(outer.bottom - w, outer.top), outer.right, outer.bottom}, pen.color);
        FillDevice({outer.left, outer.top, std::min(outer.left + w, outer.right), outer.bottom}, pen.color);
        FillDevice({std::max(outer.right - w, outer.left), outer.top, outer.right, outer.bottom}, pen.color);
        return;
    }
    const Point origin = origin_;
    origin_ = {0, 0};
    const int l = outer.left, t = outer.top, rr = outer.right - 1, b = outer.bottom - 1;
    Line({l, t}, {rr, t});
    Line({rr, t}, {rr, b});
    Line({rr, b}, {l, b});
    Line({l, b}, {l, t});
    origin_ = origin;
}

void SdlCanvas::RoundShape(const Rect& r, double radiusX, double radiusY, bool ellipse)
{
    const Rect d = ToDevice(r);
    const bool outline = pen.style != PenStyle::Clear;
    const int w = outline ? PenWidth(pen) : 0;
    const Rect outer = outline ? OuterOfOutline(d, w) : d;
    const Rect inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    const double orx = ellipse ? outer.Width() / 2.0 : radiusX;
    const double ory = ellipse ? outer.Height() / 2.0 : radiusY;
    const double irx = ellipse ? inner.Width() / 2.0 : std::max(0.0, radiusX - w);
    const double iry = ellipse ? inner.Height() / 2.0 : std::max(0.0, radiusY - w);
    const int top = std::max(outer.top, clip_.top);
    const int bottom = std::min(outer.bottom, clip_.bottom);
    for (int y = top; y < bottom; ++y) {
        int a = 0, b = 0;
        if (!SpanAt(outer, orx, ory, y, a, b)) continue;
        int c = 0, e = 0;
        const bool hasInner = SpanAt(inner, irx, iry, y, c, e);
        if (brush.style != BrushStyle::Clear && hasInner) FillDevice({c, y, e, y + 1}, brush.color);
        if (!outline) {
            if (brush.style != BrushStyle::Clear) FillDevice({a, y, b, y + 1}, brush.color);
            continue;
        }
        if (hasInner) {
            FillDevice({a, y, c, y + 1}, pen.color);
            FillDevice({e, y, b, y + 1}, pen.color);
        } else {
            FillDevice({a, y, b, y + 1}, pen.color);
        }
    }
}

void SdlCanvas::Ellipse(const Rect& r)
{
    RoundShape(r, 0, 0, true);
}

void SdlCanvas::RoundRect(const Rect& r, int cornerWidth, int cornerHeight)
{
    const double rx = std::clamp(cornerWidth / 2.0, 0.0, r.Width() / 2.0);
    const double ry = std::clamp(cornerHeight / 2.0, 0.0, r.Height() / 2.0);
    RoundShape(r, rx, ry, false);
}

void SdlCanvas::Line(Point a, Point b)
{
    if (pen.style == PenStyle::Clear) return;
    const int w = PenWidth(pen);
    const int before = w / 2;
    int x0 = a.x + origin_.x, y0 = a.y + origin_.y;
    const int x1 = b.x + origin_.x, y1 = b.y + origin_.y;
    const bool styled = w == 1 && pen.style != PenStyle::Solid;
    if (!styled && (x0 == x1 || y0 == y1)) {
        // Straight lines in one piece.
        if (x0 == x1 && y0 == y1) return;
        // Pixels [lo, hi) along the line; each covers [p - before, p - before + w).
        const int from = y0 == y1 ? x0 : y0;
        const int to = y0 == y1 ? x1 : y1;
        const int lo = to > from ? from : to + 1;
        const int hi = to > from ? to : from + 1;
        if (y0 == y1) FillDevice({lo - before, y0 - before, hi - 1 - before + w, y0 - before + w}, pen.color);
        else FillDevice({x0 - before, lo - before, x0 - before + w, hi - 1 - before + w}, pen.color);
        return;
    }
    // Bresenham, the end point excluded; dashes of 18 on 6 off, dots 1 on 1 off.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int step = 0;
    while (x0 != x1 || y0 != y1) {
        bool on = true;
        if (pen.style == PenStyle::Dash && w == 1) on = step % 24 < 18;
        else if (pen.style == PenStyle::Dot && w == 1) on = step % 2 == 0;
        if (on) FillDevice({x0 - before, y0 - before, x0 - before + w, y0 - before + w}, pen.color);
        ++step;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

Size SdlCanvas::TextExtent(std::string_view cp1250Text)
{
    return fonts_.TextExtent(font, cp1250Text);
}

void SdlCanvas::TextOut(int x, int y, std::string_view cp1250Text)
{
    const Size extent = TextExtent(cp1250Text);
    if (brush.style != BrushStyle::Clear) FillDevice(ToDevice({x, y, x + extent.cx, y + extent.cy}), brush.color);
    if (cp1250Text.empty()) return;
    if (texts_) {
        if (!ApplyClip()) return;
        const TextCache::Drawn drawn = texts_->Get(fonts_, font, cp1250Text);
        if (drawn.texture) {
            const SDL_Rect dst{x + origin_.x, y + origin_.y, drawn.width, drawn.height};
            SDL_RenderCopy(renderer_, drawn.texture, nullptr, &dst);
        }
        return;
    }
    if (!ApplyClip()) return;
    const TextSurface text = fonts_.RenderText(font, cp1250Text);
    if (text) CopyPixels(text.get(), x + origin_.x, y + origin_.y);
}

void SdlCanvas::CopyPixels(SDL_Surface* pixels, int x, int y)
{
    SDL_Rect dst{x, y, pixels->w, pixels->h};
    if (surface_) {
        // What the software renderer does with a texture of these pixels:
        // a blended blit within its clip, after what it still has to draw.
        SDL_RenderFlush(renderer_);
        const SDL_Rect clip{clip_.left, clip_.top, clip_.Width(), clip_.Height()};
        SDL_SetClipRect(surface_, &clip);
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(pixels, nullptr, surface_, &dst);
        SDL_SetClipRect(surface_, nullptr);
        return;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    SDL_DestroyTexture(texture);
}

void SdlCanvas::Blit(const Rect& device, const Bitmap& picture)
{
    if (picture.Empty() || IsEmpty(device)) return;
    const Rect visible = Intersect(device, clip_);
    if (IsEmpty(visible) || !ApplyClip()) return;
    // A scaled picture is scaled here, only its visible part, and copied one
    // to one: the renderer's own clipping of a scaled copy rounds the source
    // rectangle and shifts or loses pixels.
    Bitmap scaled;
    const Bitmap* source = &picture;
    Rect at = device;
    if (device.Width() != picture.Width() || device.Height() != picture.Height()) {
        const Rect part{visible.left - device.left, visible.top - device.top, visible.right - device.left,
                        visible.bottom - device.top};
        scaled = ScalePart(picture, device.Width(), device.Height(), part);
        if (scaled.Empty()) return;
        source = &scaled;
        at = visible;
    }
    // SDL wants a writable pointer but only reads the pixels here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(source->Pixels().data()),
                                                              source->Width(), source->Height(), 32,
                                                              source->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    CopyPixels(surface, at.left, at.top);
    SDL_FreeSurface(surface);
}

void SdlCanvas::StretchDraw(const Rect& r, const Bitmap& picture)
{
    Blit(ToDevice(r), picture);
}

void SdlCanvas::Draw(int x, int y, const Bitmap& picture)
{
    Blit(ToDevice({x, y, x + picture.Width(), y + picture.Height()}), picture);
}

}  // namespace tk
