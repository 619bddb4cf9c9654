// Starts a program in a console of its own, as Explorer, a shortcut or the Start menu starts a
// console program, and tells how it went there:
//     own_console TEXT PROGRAM [ARGUMENT...]
// Once the console shows TEXT, it looks a second later whether the program still runs, takes the
// console's modes, and puts a key (Enter) into the console, and another each second (a key for
// each wait) until the program ends.
// Its output, on its own standard output:
//     running at TEXT: yes|no
//     modes at TEXT: as a new console's | input X output Y, a new console's input X output Y
//     status: <the program's exit code, in decimal>
//     screen:
//     <the console's lines up to its cursor when TEXT showed (or the program ended), without the
//     spaces at their ends>
// The program is named as Windows names files (Z:/... under wine). Its own status is 0 when the
// program ran and ended, 1 when it did not start or did not end.
//
// The console is made here and given to the program, which starts only once this one has left
// it: so it is the program's alone from its first instruction on, as a console Explorer opens is,
// and this one reads its screen and types into it through the handles it kept. (Joined to the
// console, as AttachConsole joins, this one would be in the console's list of processes, and the
// program would rightly take the console for a shared one.)

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

constexpr seconds wine_limit(60);  // a console window's first start under wine takes seconds

HANDLE output = nullptr;  // this program's standard output, kept from before it makes the console

void say(const std::string& text) {
    DWORD written;
    WriteFile(output, text.data(), DWORD(text.size()), &written, nullptr);
}

std::string utf8(const wchar_t* text, int length) {
    std::string bytes(std::size_t(length) * 3, '\0');
    bytes.resize(
        std::size_t(WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), int(bytes.size()), nullptr, nullptr)));
    return bytes;
}

HANDLE open_console(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       0, nullptr);
}

HANDLE console_input = INVALID_HANDLE_VALUE;  // the program's console, kept after leaving it
HANDLE console_output = INVALID_HANDLE_VALUE;

// The console's rows up to the cursor's, each without the spaces at its end.
std::string screen() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::string text;
    if (GetConsoleScreenBufferInfo(console_output, &info)) {
        std::wstring row(std::size_t(info.dwSize.X), L' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD got = 0;
            ReadConsoleOutputCharacterW(console_output, row.data(), DWORD(row.size()), {0, y}, &got);
            const std::size_t end = row.find_last_not_of(L' ', got == 0 ? 0 : got - 1);
            text += (end == std::wstring::npos ? "" : utf8(row.data(), int(end + 1))) + "\n";
        }
    }
    return text;
}

struct Modes {
    DWORD input = 0, output = 0;
    bool operator==(const Modes&) const = default;
};

Modes modes_now() {
    Modes modes;
    GetConsoleMode(console_input, &modes.input);
    GetConsoleMode(console_output, &modes.output);
    return modes;
}

// Enter pressed and let go.
void press_enter() {
    INPUT_RECORD records[2]{};
    for (int i = 0; i < 2; ++i) {
        records[i].EventType = KEY_EVENT;
        KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
        key.bKeyDown = i == 0;
        key.wRepeatCount = 1;
        key.wVirtualKeyCode = VK_RETURN;
        key.wVirtualScanCode = WORD(MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC));
        key.uChar.UnicodeChar = L'\r';
    }
    DWORD written;
    WriteConsoleInputW(console_input, records, 2, &written);
}

bool running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

// Waits until done() holds or the program has ended, for at most the limit; whether done() held.
template <class Condition>
bool until(HANDLE process, Condition done) {
    for (const auto deadline = Clock::now() + wine_limit; Clock::now() < deadline;
         std::this_thread::sleep_for(milliseconds(50))) {
        if (done()) return true;
        if (!running(process)) return false;
    }
    return false;
}

std::string hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "%lX", value);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc < 3) {
        say("usage: own_console TEXT PROGRAM [ARGUMENT...]\n");
        return 1;
    }
    const std::string text = utf8(argv[1], int(wcslen(argv[1])));
    std::wstring command;
    for (int i = 2; i < argc; ++i) command += std::wstring(i > 2 ? L" " : L"") + L"\"" + argv[i] + L"\"";

    FreeConsole();  // one it may have been given
    if (!AllocConsole()) {
        say("no console could be made\n");
        return 1;
    }
    console_input = open_console(L"CONIN$");
    console_output = open_console(L"CONOUT$");
    const Modes fresh = modes_now();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &process)) {
        say("the program did not start\n");
        return 1;
    }
    FreeConsole();
    ResumeThread(process.hThread);

    std::string shown;  // the screen last seen while the console was there
    const bool text_shown = until(process.hProcess, [&] {
        if (std::string now = screen(); !now.empty()) shown = now;
        return shown.find(text) != std::string::npos;
    });
    std::this_thread::sleep_for(seconds(1));
    const bool waits = text_shown && running(process.hProcess);
    const Modes at_text = modes_now();
    say(std::string("running at TEXT: ") + (waits ? "yes" : "no") + "\n");
    say("modes at TEXT: " +
        (at_text == fresh ? std::string("as a new console's")
                          : "input " + hex(at_text.input) + " output " + hex(at_text.output) +
                                ", a new console's input " + hex(fresh.input) + " output " + hex(fresh.output)) +
        "\n");
    for (const auto deadline = Clock::now() + wine_limit; waits && running(process.hProcess) && Clock::now() < deadline;
         WaitForSingleObject(process.hProcess, 1000))
        press_enter();
    if (WaitForSingleObject(process.hProcess, DWORD(milliseconds(wine_limit).count())) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        say("the program did not end\n");
        return 1;
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    say("status: " + std::to_string(status) + "\nscreen:\n" + shown);
    return 0;
}
