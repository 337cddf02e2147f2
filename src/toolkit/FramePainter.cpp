// A software renderer over the kept surface, one tree painting per changed
// place, clipped to it.
#include "toolkit/FramePainter.h"

#include <SDL.h>

#include "toolkit/Form.h"
#include "toolkit/SdlCanvas.h"
#include "toolkit/TextCache.h"
#include "toolkit/TreePainter.h"

namespace tk {

void PaintClientArea(Form& form, Canvas& canvas, Size deviceSize, const Rect& deviceRegion)
{
    // The negative origin moves the frame off the target: a Sizeable form gets (-4, -24), which
    // puts its client corner at device 0, 0.
    canvas.SetOrigin({-form.BorderThickness(), -(form.BorderThickness() + form.CaptionHeight())});
    canvas.SetClip({0, 0, deviceSize.cx, deviceSize.cy});
    PaintTreePart(form, canvas, deviceRegion);
}

FramePainter::FramePainter(FontEngine& fonts) : fonts_(fonts) {}

FramePainter::~FramePainter()
{
    texts_.reset();  // the textures go before their renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool FramePainter::SetTarget(SDL_Surface* surface)
{
    // The renderer is tested too, so a surface whose renderer could not be created is tried again
    // on the next call.
    if (surface == surface_ && renderer_) return true;
    texts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    surface_ = surface;
    // A different surface holds none of the earlier frames, so the form's dirty places alone would
    // not be enough.
    paintAll_ = true;
    if (!surface_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return false;
    texts_ = std::make_unique<TextCache>(renderer_);
    return true;
}

std::vector<Rect> FramePainter::Paint(Form& form, const std::function<void(Canvas&, Size)>& overlay)
{
    std::vector<Rect> painted;
    // Without a renderer the form keeps its marks, and the changes are still painted once a target
    // works.
    if (!renderer_ || (!paintAll_ && !form.NeedsRedraw())) return painted;
    const Size size{surface_->w, surface_->h};
    const Rect all{0, 0, size.cx, size.cy};
    if (paintAll_ || form.NeedsFullRedraw()) {
        painted.push_back(all);
    } else {
        for (const Rect& r : form.DirtyRects()) {
            // The form may be larger than the surface: on one 300 wide, a place from 280 to 320 is
            // cut to 280 to 300, and one wholly outside is dropped.
            const Rect d{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, size.cx),
                         std::min(r.bottom, size.cy)};
            if (d.right > d.left && d.bottom > d.top) painted.push_back(d);
        }
    }
    // The comparison also catches a single dirty place that covers the whole surface.
    if (!painted.empty() && painted.front() == all) {
        // Where the form does not reach (a window larger than it) stays black.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SdlCanvas canvas(renderer_, fonts_, size, texts_.get(), surface_);
    for (const Rect& r : painted) PaintClientArea(form, canvas, size, r);
    if (overlay && !painted.empty()) {
        // Painting the form left its own origin and clip on the canvas; the overlay gets plain
        // device coordinates and the whole surface.
        canvas.SetOrigin({0, 0});
        canvas.SetClip(all);
        overlay(canvas, size);
    }
    // SDL may queue drawing commands, so the surface's pixels are complete only after the flush.
    SDL_RenderFlush(renderer_);
    form.MarkRedrawn();
    paintAll_ = false;
    return painted;
}

}  // namespace tk
