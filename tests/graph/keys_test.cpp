// Keys pressed in the window and the characters ReadKey gives for them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/window/sdl/sdl_keys.h"

namespace {

using graph::sdl_keys::key_bytes;
using graph::sdl_keys::text_bytes;

std::string bytes_of_key(SDL_Keycode key) {
    char out[2];
    return std::string(out, std::size_t(key_bytes(key, out)));
}

std::string zero_then(int scan_code) { return std::string(1, '\0') + char(scan_code); }

TEST(WindowKeys, ControlKeysGiveOneCharacterAndSpecialKeysAZeroAndTheirScanCode) {
    const std::pair<SDL_Keycode, std::string> cases[] = {
        // Control keys: their ASCII character.
        {SDLK_RETURN, "\r"},
        {SDLK_KP_ENTER, "\r"},
        {SDLK_ESCAPE, "\x1b"},
        {SDLK_BACKSPACE, "\b"},
        {SDLK_TAB, "\t"},
        // Function keys: F1 to F10 are 59 to 68, F11 and F12 are 133 and 134.
        {SDLK_F1, zero_then(59)},
        {SDLK_F5, zero_then(63)},
        {SDLK_F10, zero_then(68)},
        {SDLK_F11, zero_then(133)},
        {SDLK_F12, zero_then(134)},
        // Cursor and editing keys.
        {SDLK_UP, zero_then(72)},
        {SDLK_HOME, zero_then(71)},
        {SDLK_PAGEDOWN, zero_then(81)},
        {SDLK_DELETE, zero_then(83)},
        // No key by themselves, or keys whose character arrives as text.
        {SDLK_LSHIFT, ""},
        {SDLK_RCTRL, ""},
        {SDLK_LALT, ""},
        {SDLK_CAPSLOCK, ""},
        {SDLK_a, ""},
        {SDLK_SPACE, ""},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(bytes_of_key(key), expected) << SDL_GetKeyName(key);
}

TEST(WindowKeys, TypedTextGivesItsCp437CodesAndAQuestionMarkWhereThereIsNone) {
    const std::pair<const char*, std::string> cases[] = {
        {"a", "a"},   {"Z", "Z"},    {" ", " "}, {"á", "\xA0"}, {"éíóúöüÉÖÜ", "\x82\xA1\xA2\xA3\x94\x81\x90\x99\x9A"},
        {"ő", "?"},                   // Hungarian, but not in code page 437
        {"€x", "?x"}, {"\xC3", "?"},  // a sequence cut short
    };
    for (const auto& [text, expected] : cases) {
        char out[32];
        EXPECT_EQ(std::string(out, std::size_t(text_bytes(text, out, 32))), expected) << text;
    }
}

}  // namespace
