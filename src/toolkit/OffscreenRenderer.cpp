// Off-screen drawing: a software renderer on an ARGB surface of the control's
// size, painted by the same tree painter as the windows. Needs no display.
#include "toolkit/OffscreenRenderer.h"

#include <SDL.h>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/PngWriter.h"
#include "toolkit/SdlCanvas.h"
#include "toolkit/TreePainter.h"

namespace tk {

Bitmap RenderToBitmap(Control& control)
{
    const int width = control.Width();
    const int height = control.Height();
    if (width <= 0 || height <= 0) return {};
    // The renderer draws straight into the bitmap's pixels (ARGB, rows
    // without padding): no surface of its own to make and copy out.
    Bitmap result(width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(result.Pixels().data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return {};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SdlCanvas canvas(renderer, control.App().Fonts(), {width, height}, nullptr, surface);
        PaintTree(control, canvas);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    } else {
        result = {};
    }
    SDL_FreeSurface(surface);
    return result;
}

bool RenderToPng(Control& control, const std::string& path)
{
    const Bitmap bitmap = RenderToBitmap(control);
    return !bitmap.Empty() && WritePng(bitmap, path);
}

}  // namespace tk
