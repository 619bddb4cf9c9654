// The one owner of the console's modes.
#pragma once

namespace console_modes {

// Once: where standard input is a console, saves its mode and turns off line input and echo
// (Ctrl-C stays a signal); where standard output is a console, saves its mode and makes "\n" start
// the next line at its first column. From then on the saved modes come back on every
// way out: normal end, run-time error, and Ctrl-C, Ctrl-Break and the closing of the console
// window, which then end the program as the system's own handler would.
void take();

// What take() found.
bool input_is_console();
bool output_is_console();

// Puts the saved modes back; safe from the console event handler's thread and more than once.
void restore();

}  // namespace console_modes
