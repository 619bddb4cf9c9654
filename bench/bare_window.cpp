// The floor of a window program's start-up: SDL2, one 640 × 480 window, its surface filled with
// one colour and shown, then events until the window is closed or a key is pressed.
// measure_window times it beside quadplot. The surface stays in memory, as quadplot's does:
// SDL's default would put it on the accelerated renderer, loading the GL stack and creating the
// window a second time.
// With --steps it writes to standard error the milliseconds from the start of main to the end of
// each step (SDL_Init, the window created and mapped, the picture shown), to show where a
// window program's start-up goes.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool steps = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
    const auto start = std::chrono::steady_clock::now();
    const auto step = [&](const char* what) {
        if (steps)
            std::fprintf(stderr, "%s %.2f ms\n", what,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    step("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    if (!window) return 1;
    step("SDL_CreateWindow (mapped)");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x00, 0x00, 0xAA));
    SDL_UpdateWindowSurface(window);
    step("picture shown");
    for (SDL_Event event; SDL_WaitEvent(&event);)
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
    // The window goes with the process, as quadplot's does: SDL_Quit's wake-up message to the
    // window it has just destroyed can fail with BadWindow, which Xlib turns into status 1.
    return 0;
}
