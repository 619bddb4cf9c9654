// Runs a program in this console as a shell would, then tells how that program left the console:
//     witness: status <exit code in hex>, console as before
// or, when the modes or code pages it found are not back, what changed. Its own status is the
// program's. The program is named as Windows names files (Z:/... under wine).

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct ConsoleState {
    DWORD input_mode = 0;
    DWORD output_mode = 0;
    UINT input_code_page = 0;
    UINT output_code_page = 0;
};

ConsoleState state_now() {
    ConsoleState state;
    GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &state.input_mode);
    GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &state.output_mode);
    state.input_code_page = GetConsoleCP();
    state.output_code_page = GetConsoleOutputCP();
    return state;
}

// Ctrl-C and Ctrl-Break end the program, not the witness.
BOOL WINAPI outlive(DWORD event) { return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT; }

void say(const char* text, int length) {
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, DWORD(length), &written, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    std::string command;
    for (int i = 1; i < argc; ++i) command += std::string(i > 1 ? " " : "") + "\"" + argv[i] + "\"";
    SetConsoleCtrlHandler(outlive, TRUE);
    const ConsoleState before = state_now();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (argc < 2 ||
        !CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        say("witness: the program did not start\n", 35);
        return 126;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    const ConsoleState after = state_now();
    char line[200];
    const int length = before.input_mode == after.input_mode && before.output_mode == after.output_mode &&
                               before.input_code_page == after.input_code_page &&
                               before.output_code_page == after.output_code_page
                           ? std::snprintf(line, sizeof line, "witness: status %lX, console as before\n", status)
                           : std::snprintf(line, sizeof line,
                                           "witness: status %lX, console changed: input %lX to %lX, output %lX to %lX, "
                                           "code pages %u/%u to %u/%u\n",
                                           status, before.input_mode, after.input_mode, before.output_mode,
                                           after.output_mode, before.input_code_page, before.output_code_page,
                                           after.input_code_page, after.output_code_page);
    say(line, length);
    return int(status);
}
