/*
 * Turns SDL key presses and typed text into the bytes ReadKey hands out. A special key is looked
 * up by its SDL keycode in a table of names, and the shared table of special keys (keys.h) then
 * gives its bytes. Typed UTF-8 text becomes one CP437 byte per character.
 */
#include "platform/window/sdl/sdl_keys.h"

#include <SDL.h>

#include <string_view>

#include "platform/cp437.h"
#include "platform/graph/keys.h"
#include "platform/utf8.h"

namespace graph::sdl_keys {
namespace {

// SDL's keys by the names the table of special keys (keys.h) gives them.
struct Named {
    SDL_Keycode key;
    std::string_view name;
};

// Both Enter keys map to one name, so the keypad's Enter gives the same bytes as the main one.
constexpr Named names[] = {
    {SDLK_RETURN, "Enter"},
    {SDLK_KP_ENTER, "Enter"},
    {SDLK_ESCAPE, "Escape"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_F1, "F1"},
    {SDLK_F2, "F2"},
    {SDLK_F3, "F3"},
    {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},
    {SDLK_F6, "F6"},
    {SDLK_F7, "F7"},
    {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},
    {SDLK_F10, "F10"},
    {SDLK_F11, "F11"},
    {SDLK_F12, "F12"},
    {SDLK_HOME, "Home"},
    {SDLK_UP, "ArrowUp"},
    {SDLK_PAGEUP, "PageUp"},
    {SDLK_LEFT, "ArrowLeft"},
    {SDLK_RIGHT, "ArrowRight"},
    {SDLK_END, "End"},
    {SDLK_DOWN, "ArrowDown"},
    {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_INSERT, "Insert"},
    {SDLK_DELETE, "Delete"},
};

}  // namespace

// A linear search that stops at the first match. An unlisted keycode (a letter, a modifier)
// returns 0, so nothing is queued for it.
int key_bytes(std::int32_t sdl_keycode, char out[2]) {
    for (const Named& n : names) {
        if (n.key == sdl_keycode) return keys::bytes_of(n.name, out);
    }
    return 0;
}

// Each decoded code point yields exactly one byte, and output stops once room bytes are written.
// For example, "é€" gives two bytes: é has a CP437 code and is written as that, while € has none
// and becomes '?'.
int text_bytes(const char* text, char* out, int room) {
    int count = 0;
    for (std::string_view rest(text); !rest.empty() && count < room;) {
        const auto [code_point, length] = utf8::decode(rest);
        const int byte = cp437::from_unicode(code_point);
        out[count++] = char(byte < 0 ? '?' : byte);
        rest.remove_prefix(length);
    }
    return count;
}

}  // namespace graph::sdl_keys
