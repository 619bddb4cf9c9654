// The program's own .exe file: its name, and how it was linked.
#pragma once

#include <string>

namespace executable {

// The file's name without its folder and without ".exe", in UTF-8 ("program" where it has none).
std::string program_name();

// Linked as a window program (-mwindows, the Windows subsystem): Windows gives it no console.
bool is_window_program();

}  // namespace executable
