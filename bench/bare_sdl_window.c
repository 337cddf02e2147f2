/* The floor of the whole-process figures: a bare SDL2 program that opens one
 * window, draws one frame with SDL's software renderer on the window's
 * surface (SDL_FRAMEBUFFER_ACCELERATION=0, as the host draws) and then waits
 * for events until it is closed. Plain C and SDL alone, so that what it
 * loads, maps and spends is what SDL and the display need.
 * TARNILO_REPORT_FIRST_FRAME=1 prints "first frame presented: NS ns" on
 * stderr, as the host does.
 * Usage: bare-sdl-window [WxH] */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void Draw(SDL_Renderer* renderer)
{
    SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv)
{
    int width = 1024;
    int height = 768;
    if (argc > 1 && sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        fprintf(stderr, "usage: bare-sdl-window [WxH]\n");
        return 2;
    }
    const char* report = getenv("TARNILO_REPORT_FIRST_FRAME");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare-sdl-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare SDL window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (renderer == NULL) {
        fprintf(stderr, "bare-sdl-window: %s\n", SDL_GetError());
        return 1;
    }
    Draw(renderer);
    if (report != NULL && strcmp(report, "1") == 0) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        fprintf(stderr, "first frame presented: %lld ns\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        fflush(stderr);
    }
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) Draw(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
