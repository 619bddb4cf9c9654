#include "platform/windows/console_modes.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>

#include "platform/runtime.h"

namespace console_modes {
namespace {

// The exit status of a program that Ctrl-C ended, as Windows gives it.
constexpr UINT ended_by_control_c = 0xC000013A;

HANDLE input = nullptr;
HANDLE output = nullptr;
DWORD saved_input_mode = 0;  // the modes found at start, given back at the end
DWORD saved_output_mode = 0;
std::atomic<bool> input_changed{false};  // true while our modes are in force
std::atomic<bool> output_changed{false};
bool taken = false;
bool input_console = false;
bool output_console = false;

void take_input() {
    DWORD ours = saved_input_mode;
    ours &= ~DWORD(ENABLE_LINE_INPUT);  // a key is delivered when pressed, not at Enter
    ours &= ~DWORD(ENABLE_ECHO_INPUT);  // keys, typed ahead or not, never appear on the screen
    ours |= ENABLE_PROCESSED_INPUT;     // Ctrl-C stays a signal that ends the program
    // Each key arrives as one key event, not as the bytes of an escape sequence one by one.
    ours &= ~DWORD(ENABLE_VIRTUAL_TERMINAL_INPUT);
    if (SetConsoleMode(input, ours)) input_changed = true;
    // A look at the input, which does not wait: wine's console in a terminal takes the terminal's
    // keys for itself (and stops its echo) only once the input is first asked for, so keys typed
    // before the first wait would otherwise be echoed by the terminal.
    WaitForSingleObject(input, 0);
}

void take_output() {
    DWORD ours = saved_output_mode;
    ours |= ENABLE_PROCESSED_OUTPUT;              // "\n" and "\r" move the cursor
    ours &= ~DWORD(DISABLE_NEWLINE_AUTO_RETURN);  // "\n" starts the next line at its first column
    if (SetConsoleMode(output, ours)) output_changed = true;
}

// Ctrl-C, Ctrl-Break, the console window closed, the user logging off or the system shutting down:
// the console gets its modes back and the program ends at once, without its exit handlers, as the
// main thread may be in the middle of a write.
BOOL WINAPI on_console_event(DWORD) {
    restore();
    TerminateProcess(GetCurrentProcess(), ended_by_control_c);
    return TRUE;
}

}  // namespace

void take() {
    if (taken) return;
    taken = true;
    input = GetStdHandle(STD_INPUT_HANDLE);
    output = GetStdHandle(STD_OUTPUT_HANDLE);
    input_console = GetConsoleMode(input, &saved_input_mode);
    output_console = GetConsoleMode(output, &saved_output_mode);
    if (!input_console && !output_console) return;
    std::atexit(restore);
    rt::at_run_error(restore);
    SetConsoleCtrlHandler(on_console_event, TRUE);
    if (input_console) take_input();
    if (output_console) take_output();
}

bool input_is_console() { return input_console; }

bool output_is_console() { return output_console; }

void restore() {
    if (input_changed.exchange(false)) SetConsoleMode(input, saved_input_mode);
    if (output_changed.exchange(false)) SetConsoleMode(output, saved_output_mode);
}

}  // namespace console_modes
