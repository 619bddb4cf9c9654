// The keys that type no character, as ReadKey gives them: one character, or a zero and then the
// PC scan code. Each is named as the browser names it (KeyboardEvent.key); every window backend
// reads this one table.
#pragma once

#include <string_view>

namespace graph::keys {

struct Special {
    std::string_view name;  // "Enter", "F1", "ArrowUp" …
    int code;               // the character, or the scan code after a zero
    bool extended;          // true: a zero comes first
};

inline constexpr Special specials[] = {
    {"Enter", 13, false},     {"Escape", 27, false}, {"Backspace", 8, false}, {"Tab", 9, false},
    {"F1", 59, true},         {"F2", 60, true},      {"F3", 61, true},        {"F4", 62, true},
    {"F5", 63, true},         {"F6", 64, true},      {"F7", 65, true},        {"F8", 66, true},
    {"F9", 67, true},         {"F10", 68, true},     {"F11", 133, true},      {"F12", 134, true},
    {"Home", 71, true},       {"ArrowUp", 72, true}, {"PageUp", 73, true},    {"ArrowLeft", 75, true},
    {"ArrowRight", 77, true}, {"End", 79, true},     {"ArrowDown", 80, true}, {"PageDown", 81, true},
    {"Insert", 82, true},     {"Delete", 83, true},
};

// Writes the characters of the key of that name into out and returns how many (1 or 2); 0 for a
// name that is not in the table.
constexpr int bytes_of(std::string_view name, char out[2]) {
    for (const Special& s : specials) {
        if (s.name != name) continue;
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

}  // namespace graph::keys
