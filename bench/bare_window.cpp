// The floor of a window program's start-up: SDL2, one 640 × 480 window, its surface filled with
// one colour and shown, then events until the window is closed or a key is pressed.
// measure_window times it beside quadplot. The surface stays in memory, as quadplot's does:
// SDL's default would put it on the accelerated renderer, loading the GL stack and creating the
// window a second time.
#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    if (!window) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x00, 0x00, 0xAA));
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event; SDL_WaitEvent(&event);)
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) break;
    SDL_Quit();
    return 0;
}
