// What the SDL window backend needs of the system it runs on, beyond platform/host.h: the
// program's name, SDL's video started on the system's display, and the user told why the window
// failed. One file a system gives these: platform/posix/sdl_x11.cpp (Linux and the like: X11 or
// Wayland) and platform/windows/sdl_windows.cpp.
#pragma once

#include <string>

namespace graph::sdl_system {

// The program's name, for the window's title and the failure messages.
const char* program_name();

// Starts SDL's video on the system's display (the hints common to every system already set):
// empty when it has started, otherwise why not (in Hungarian, or SDL's own words).
std::string start_video();

// Tells the user why the window failed: line (UTF-8, ending in a newline) on standard error, the
// same bytes on every system; on Windows in a message box where the program has no standard
// error (a plotting program started from Explorer has none).
void report_failure(const std::string& line);

// Given by the backend: the window could not stay (the display lost): one line, status 1.
[[noreturn]] void window_lost(const std::string& reason);

}  // namespace graph::sdl_system
