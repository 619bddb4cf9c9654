// An error that stays in sight on Windows. A window program has no console, and its standard error
// reaches no one when it was started from Explorer: it shows the error in a message box too. A
// console program whose console is its own (Explorer, a shortcut or the Start menu opened it for
// the program, and it closes as the program ends) says so in that console and waits for a key.
// Started from a console that was open already (cmd, a terminal), it ends at once, as elsewhere.
// Cannot: show a box where no desktop can be seen (a service, wine with no display): the error is
// then on standard error alone, and the program ends at once.
// Needs: the console API (kernel32); user32, loaded only as an error is shown, so that a console
// program that runs to its end never loads it.
#include <windows.h>

#include <iterator>

#include "platform/host.h"
#include "platform/windows/executable.h"
#include "platform/windows/utf16.h"

namespace host {
namespace {

constexpr wchar_t key_prompt[] = L"Nyomjon le egy billentyűt a bezáráshoz.";

HMODULE user32_library() {
    static const HMODULE library = LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

// A call of user32 by its name; null where there is none.
template <class Call>
Call* user32(const char* name) {
    const HMODULE library = user32_library();
    if (!library) return nullptr;
    // Through the type of a call without arguments, which any call's address may take on the way.
    return reinterpret_cast<Call*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

// The console closes with the program: the program is the only one in it (no shell shares it),
// and it has a window on the desktop (the console's own, or the one Windows Terminal gives a
// console it shows). A console with no window shows nothing to wait over; wine's console in a
// Unix terminal has a window for messages alone, and the terminal stays when the program ends.
bool console_closes_with_program() {
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    const HWND window = GetConsoleWindow();
    auto* const get_ancestor = user32<decltype(GetAncestor)>("GetAncestor");
    auto* const get_desktop_window = user32<decltype(GetDesktopWindow)>("GetDesktopWindow");
    return window && get_ancestor && get_desktop_window && get_ancestor(window, GA_PARENT) == get_desktop_window();
}

// A key pressed; a modifier or a lock key alone is none.
bool is_key_press(const INPUT_RECORD& record) {
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) return false;
    switch (record.Event.KeyEvent.wVirtualKeyCode) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK:
        case VK_SCROLL: return false;
        default: return true;
    }
}

// Asks for a key in the console itself, whatever standard input and output are, and waits for it.
// Keys typed before the error do not count. A key event arrives whatever the console's modes are,
// so they stay as the program leaves them (given back, where it had taken them).
void wait_for_key() {
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
    const HANDLE output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD written = 0;
    if (input != INVALID_HANDLE_VALUE && output != INVALID_HANDLE_VALUE && FlushConsoleInputBuffer(input) &&
        WriteConsoleW(output, key_prompt, DWORD(std::size(key_prompt) - 1), &written, nullptr)) {
        INPUT_RECORD record;
        DWORD got = 0;
        while (ReadConsoleInputW(input, &record, 1, &got) && !is_key_press(record)) {}
    }
    if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
    if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
}

// A desktop that the user sees: not that of a service, or of a task that runs with no one logged
// on, where a box would wait for ever.
bool desktop_in_sight() {
    auto* const window_station = user32<decltype(GetProcessWindowStation)>("GetProcessWindowStation");
    auto* const information = user32<decltype(GetUserObjectInformationW)>("GetUserObjectInformationW");
    USEROBJECTFLAGS flags{};
    DWORD length = 0;
    return window_station && information && information(window_station(), UOI_FLAGS, &flags, sizeof flags, &length) &&
           (flags.dwFlags & WSF_VISIBLE);
}

// The report in a box titled with the program's name, until the user closes it. Where no box can
// be shown (no display), the call fails at once.
void show_in_box(std::string_view report) {
    while (report.ends_with('\n')) report.remove_suffix(1);
    auto* const message_box = user32<decltype(MessageBoxW)>("MessageBoxW");
    if (!message_box || !desktop_in_sight()) return;
    message_box(nullptr, utf16::from_utf8(report).c_str(), utf16::from_utf8(executable::program_name()).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

void show_error(std::string_view report) {
    if (executable::is_window_program()) show_in_box(report);
    else if (console_closes_with_program()) wait_for_key();
}

}  // namespace host
