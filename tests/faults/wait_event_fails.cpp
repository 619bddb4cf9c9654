// Loaded into a plotting program with LD_PRELOAD, this stands in for SDL's SDL_WaitEvent: it
// passes each call on to SDL's own until the process gets SIGUSR1 (or from the first call, with
// WAIT_EVENT_FAILS=at-once in the environment), and from then on fails as SDL's does when its
// event queue cannot be read, with an error of its own.
#include <SDL.h>
#include <dlfcn.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<bool> failing{false};

void fail_from_now(int) { failing = true; }

struct Arm {
    Arm() {
        const char* when = std::getenv("WAIT_EVENT_FAILS");
        if (when && std::strcmp(when, "at-once") == 0) failing = true;
        signal(SIGUSR1, fail_from_now);
    }
} arm;

}  // namespace

extern "C" int SDL_WaitEvent(SDL_Event* event) {
    static const auto sdl_own = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_WaitEvent"));
    if (!failing && sdl_own(event) && !failing) return 1;
    SDL_SetError("the event queue cannot be read");
    return 0;
}
