// Off-screen drawing: a software renderer on an ARGB surface of the control's
// size, painted by the same tree painter as the windows. Needs no display.
#include "toolkit/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>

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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return {};
    Bitmap result;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SdlCanvas canvas(renderer, control.App().Fonts(), {width, height});
        PaintTree(control, canvas);
        SDL_RenderPresent(renderer);

        result = Bitmap(width, height);
        SDL_LockSurface(surface);
        for (int y = 0; y < height; ++y)
            std::memcpy(&result.Pixels()[static_cast<size_t>(y) * width],
                        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                        static_cast<size_t>(width) * 4);
        SDL_UnlockSurface(surface);
        SDL_DestroyRenderer(renderer);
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
