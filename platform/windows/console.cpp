// The console on Windows: standard input and output, the console's modes taken while the program
// runs (platform/windows/console_modes.h), and each key press handed to the layer above whole, in
// a read of its own: a character as its UTF-8 bytes (Enter 13, Backspace 8, Tab 9, Ctrl-letter
// 1-26); Esc, Alt with a character, and the keys without one (the arrows, Home, End, Insert,
// Delete, Page Up, Page Down, F1-F12) as ESC alone, which that layer gives as their character as
// it does for the escape sequences a terminal sends for them. A modifier alone, and any other key
// without a character, is no key. Where input is a pipe or a file, every byte is a key.
// Cannot: tell the keys without a character apart (each is ESC alone to the layer above).
// Needs: the Windows console API (kernel32).
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/host.h"
#include "platform/utf8.h"
#include "platform/windows/console_modes.h"

namespace host {
namespace {

constexpr std::size_t longest_key = 4;  // the bytes of one key: a character's UTF-8 at most

// The key read last: its bytes, and how many more times it is pressed (a key held down repeats).
char key[longest_key];
std::size_t key_length = 0;
unsigned key_repeats = 0;
wchar_t high_surrogate = 0;  // the first half of a character beyond U+FFFF, waiting for its second

// The keys without a character that are keys by themselves: Page Up, Page Down, End, Home, the
// arrows, Insert, Delete, F1-F12.
bool is_special(WORD virtual_key) {
    return (virtual_key >= VK_PRIOR && virtual_key <= VK_DOWN) || virtual_key == VK_INSERT ||
           virtual_key == VK_DELETE || (virtual_key >= VK_F1 && virtual_key <= VK_F12);
}

// The key read is ESC alone; true.
bool take_escape() {
    key[0] = '\x1b';
    key_length = 1;
    return true;
}

// The bytes of a key event into key; false when the event is no key press.
bool take_key(const KEY_EVENT_RECORD& event) {
    const wchar_t c = event.uChar.UnicodeChar;
    const bool alt = event.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED);
    const bool ctrl = event.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED);
    key_length = 0;
    key_repeats = event.wRepeatCount > 0 ? event.wRepeatCount : 1;
    // A character typed as Alt and its code on the number pad arrives as Alt is let go.
    const bool alt_code = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU && c != 0;
    if (!event.bKeyDown && !alt_code) return false;
    if (event.wVirtualKeyCode == VK_ESCAPE) return take_escape();  // some consoles give Esc no character
    if (c == 0) return is_special(event.wVirtualKeyCode) && take_escape();
    if (c >= 0xD800 && c < 0xDC00) {
        high_surrogate = c;
        return false;
    }
    char32_t code_point = c;
    if (c >= 0xDC00 && c < 0xE000) {
        if (high_surrogate == 0) return false;
        code_point = 0x10000 + ((char32_t(high_surrogate) - 0xD800) << 10) + (c - 0xDC00);
    }
    high_surrogate = 0;
    if (alt && !ctrl && !alt_code) return take_escape();  // Right Alt with Ctrl is AltGr: a character
    key_length = utf8::encode(code_point, key);
    return true;
}

// One key press a call: a key's bytes come together, and never together with the next key's,
// so that Esc typed ahead of a letter stays two keys.
int read_console_key(unsigned char* buffer, std::size_t size, bool wait) {
    if (!wait) return -1;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    while (key_repeats == 0) {
        INPUT_RECORD record;
        DWORD got = 0;
        if (!ReadConsoleInputW(input, &record, 1, &got)) return 0;  // the console went away: the end
        if (got == 1 && record.EventType == KEY_EVENT && take_key(record.Event.KeyEvent)) break;
        key_repeats = 0;
    }
    --key_repeats;
    const std::size_t length = key_length < size ? key_length : size;
    std::memcpy(buffer, key, length);
    return int(length);
}

// A pipe or a file: its bytes as they come, each one a key.
int read_bytes(unsigned char* buffer, std::size_t size) {
    DWORD got = 0;
    if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, DWORD(size), &got, nullptr)) return 0;
    return int(got);  // 0 at the end of a file, a closed pipe or no standard input at all
}

// The console's own calls blank the visible window and home the cursor: every console takes them,
// where escape sequences show as text in some (wine's console window, Windows before 10).
bool clear_window() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output, &info)) return false;
    const SMALL_RECT window = info.srWindow;
    const DWORD width = DWORD(window.Right - window.Left + 1);
    for (SHORT row = window.Top; row <= window.Bottom; ++row) {
        DWORD done;
        const COORD start = {window.Left, row};
        if (!FillConsoleOutputCharacterW(output, L' ', width, start, &done) ||
            !FillConsoleOutputAttribute(output, info.wAttributes, width, start, &done))
            return false;
    }
    return SetConsoleCursorPosition(output, {window.Left, window.Top});
}

}  // namespace

bool open_console() {
    console_modes::take();
    return console_modes::input_is_console();
}

// The console window's width where output is a console; a file or a pipe has none.
int screen_width() {
    if (!console_modes::output_is_console()) return 0;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
    return info.srWindow.Right - info.srWindow.Left + 1;
}

bool clear_screen() {
    if (!console_modes::output_is_console()) return true;
    if (clear_window()) return true;
    errno = EIO;
    return false;
}

int read_input(unsigned char* buffer, std::size_t size, bool wait) {
    if (console_modes::input_is_console()) return read_console_key(buffer, size, wait);
    return wait ? read_bytes(buffer, size) : -1;
}

void line_wanted() {}

}  // namespace host
