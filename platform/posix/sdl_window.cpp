// The SDL window's part on a POSIX system: the display named by DISPLAY or WAYLAND_DISPLAY,
// Xlib's handler of a lost display, glibc's short program name.
// Cannot: open a window without a display (a framebuffer, the text console).
// Needs: SDL2 and Xlib (libX11), and glibc for the program's name.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/host.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace graph::sdl_system {
namespace {

// The display gone under the program (the X server killed, the session ended). Xlib's own
// handler would say so in English and call exit, which cannot end a process whose other thread
// waits for a key.
int display_lost(Display* display) {
    window_lost(std::string("megszakadt a kapcsolat a kijelzővel (") + DisplayString(display) + ")");
}

// Whether an environment variable is set to something.
bool environment_has(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL's drivers for the displays named, in SDL's own order of preference.
std::string display_drivers() {
    std::string drivers = environment_has("DISPLAY") ? "x11" : "";
    if (environment_has("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// The displays named, as the environment names them: "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
std::string displays_named() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!environment_has(variable)) continue;
        names += (names.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
    }
    return names;
}

}  // namespace

const char* program_name() { return program_invocation_short_name; }

std::string start_video() {
    XSetIOErrorHandler(display_lost);  // SDL loads this same libX11
    // SDL tries only the drivers of the displays named: where none can be reached it would fall
    // back to its offscreen driver, and the program would wait for keys in a window no one sees.
    // Without a display SDL would give only a vague reason. A video driver named outright is
    // left to SDL to find.
    if (environment_has("SDL_VIDEODRIVER")) return SDL_Init(SDL_INIT_VIDEO) == 0 ? "" : SDL_GetError();
    const std::string drivers = display_drivers();
    if (drivers.empty()) return "nincs kijelző (sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva)";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "a kijelző nem érhető el (" + displays_named() + ")";
    return "";
}

}  // namespace graph::sdl_system
