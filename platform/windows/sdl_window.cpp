// The SDL window's part on Windows: SDL's own Windows video driver, and the program's name from
// its file name.
// Cannot: choose a video driver: SDL's Windows one is the only one linked in.
// Needs: SDL2 (linked in whole) and the Windows API.
#include <SDL.h>

#include <string>

#include "platform/host.h"
#include "platform/windows/executable.h"

namespace graph::sdl_system {

const char* program_name() {
    static const std::string name = executable::program_name();
    return name.c_str();
}

std::string start_video() {
    // The program's own main runs, not SDL's: the programs do not include SDL_main.h.
    SDL_SetMainReady();
    // Pixels of the screen's own size, so that Windows' display scaling does not blur the
    // picture that is scaled here by whole factors.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    return SDL_Init(SDL_INIT_VIDEO) == 0 ? "" : SDL_GetError();
}

}  // namespace graph::sdl_system
