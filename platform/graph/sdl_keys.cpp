/*
 * Turns SDL keyboard input into the bytes ReadKey hands out. A non-character key is looked up by
 * its SDL keycode and gives either one character or a zero followed by its PC scan code. Typed
 * text arrives as UTF-8 and is converted one code point at a time into code page 437 bytes. Both
 * functions only read the constant table and write into the caller's buffer.
 */
#include "platform/graph/sdl_keys.h"

#include <SDL.h>

#include <string_view>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace graph::sdl_keys {
namespace {

struct Special {
    SDL_Keycode key;
    int code;    // the character, or the scan code after a zero
    bool extended;
};

// Return and keypad Enter both map to 13.
constexpr Special specials[] = {
    {SDLK_RETURN, 13, false}, {SDLK_KP_ENTER, 13, false}, {SDLK_ESCAPE, 27, false},
    {SDLK_BACKSPACE, 8, false}, {SDLK_TAB, 9, false},
    {SDLK_F1, 59, true}, {SDLK_F2, 60, true}, {SDLK_F3, 61, true}, {SDLK_F4, 62, true},
    {SDLK_F5, 63, true}, {SDLK_F6, 64, true}, {SDLK_F7, 65, true}, {SDLK_F8, 66, true},
    {SDLK_F9, 67, true}, {SDLK_F10, 68, true}, {SDLK_F11, 133, true}, {SDLK_F12, 134, true},
    {SDLK_HOME, 71, true}, {SDLK_UP, 72, true}, {SDLK_PAGEUP, 73, true}, {SDLK_LEFT, 75, true},
    {SDLK_RIGHT, 77, true}, {SDLK_END, 79, true}, {SDLK_DOWN, 80, true}, {SDLK_PAGEDOWN, 81, true},
    {SDLK_INSERT, 82, true}, {SDLK_DELETE, 83, true},
};

}  // namespace

// The scan stops at the first matching entry, so out needs room for two chars. For example,
// SDLK_UP writes {0, 72} and returns 2. An unlisted keycode returns 0 and leaves out untouched.
int key_bytes(std::int32_t sdl_keycode, char out[2]) {
    for (const Special& s : specials) {
        if (s.key != sdl_keycode) continue;
        if (!s.extended) {
            out[0] = char(s.code);
            return 1;
        }
        out[0] = 0;
        out[1] = char(s.code);
        return 2;
    }
    return 0;
}

// Each decoded code point yields exactly one byte, and a negative from_unicode result becomes '?'.
// Text beyond room bytes is dropped, and out gets no terminating zero.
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
