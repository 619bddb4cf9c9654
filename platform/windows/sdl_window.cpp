// The SDL window's part on Windows: SDL's own Windows video driver, the program's name from its
// file name, a message box where the program has no standard error.
// Cannot: tell the user anything once the message box cannot show either.
// Needs: SDL2 (linked in whole) and the Windows API (user32 for the message box).
#include <SDL.h>
#include <windows.h>

#include <string>

#include "platform/host.h"
#include "platform/windows/utf16.h"

namespace graph::sdl_system {
namespace {

// The file name of the program's module without its folder and without ".exe", in UTF-8.
std::string module_name() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return "program";
    std::wstring_view name(path, length);
    name.remove_prefix(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder
    if (name.size() > 4 && CompareStringOrdinal(name.data() + name.size() - 4, 4, L".exe", 4, TRUE) == CSTR_EQUAL)
        name.remove_suffix(4);
    return utf16::to_utf8(name);
}

// UTF-8 text as Windows' own calls take it.
std::wstring wide(std::string_view text) {
    std::wstring result(text.size(), L'\0');
    result.resize(utf16::from_utf8(text, result.data()));
    return result;
}

}  // namespace

const char* program_name() {
    static const std::string name = module_name();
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

void report_failure(const std::string& line) {
    constexpr int standard_error = 2;
    if (host::write_all(standard_error, line)) return;
    MessageBoxW(nullptr, wide(line).c_str(), wide(program_name()).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace graph::sdl_system
