// The escape sequences the console writes to a terminal (and to a Windows console that takes them).
#pragma once

#include <string_view>

namespace terminal_codes {

inline constexpr std::string_view home_and_clear = "\x1b[H\x1b[2J";  // cursor home, clear the whole screen

}  // namespace terminal_codes
