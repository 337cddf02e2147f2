// Paints the frames of one form onto a surface kept between frames (the
// window's own surface, or any other): after the first frame only the places
// that changed are painted again, with texts rendered once and kept.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/Types.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tk {

class Canvas;
class FontEngine;
class Form;
class TextCache;

/// Paints the part `deviceRegion` of the client area of `form`, whose top-left
/// corner lies at the device origin of a target of `deviceSize`: the frame
/// and caption bar of a framed form lie out of sight (the system draws a
/// window's frame).
void PaintClientArea(Form& form, Canvas& canvas, Size deviceSize, const Rect& deviceRegion);

class FramePainter {
public:
    explicit FramePainter(FontEngine& fonts);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    /// Paints on `surface` from now on; a surface other than the last makes
    /// the next frame paint everything. False when it cannot be drawn on.
    bool SetTarget(SDL_Surface* surface);

    /// Paints what changed on the form since the last frame (all of it after
    /// a new target, or when the form asks for it), then `overlay` over it,
    /// and marks the form drawn. Returns the rectangles painted, in device
    /// pixels: none when nothing changed.
    std::vector<Rect> Paint(Form& form, const std::function<void(Canvas&, Size)>& overlay = {});

private:
    FontEngine& fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> texts_;
    bool paintAll_ = true;
};

}  // namespace tk
