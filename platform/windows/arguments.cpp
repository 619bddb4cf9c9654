// The program's arguments on Windows: the wide command line split as the C run-time splits it,
// each argument in UTF-8. main's argv is in the ANSI code page, which has no letter for many a
// file name (a Hungarian ő in a Western code page, any name dropped on the .exe from another
// alphabet).
// /?, Windows' own way of asking a program for help, is --help where it can be an option (before
// a -- that ends them; no Windows file name holds a '?').
// Cannot: give an argument that is no UTF-16 (half a surrogate pair) but with U+FFFD in its place.
// Needs: CommandLineToArgvW (shell32).
#include <windows.h>

#include <shellapi.h>

#include "platform/host.h"
#include "platform/windows/utf16.h"

namespace host {

std::vector<std::string> arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return {};
    std::vector<std::string> result;
    bool options = true;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument = wide[i];
        options = options && argument != L"--";
        result.push_back(options && argument == L"/?" ? "--help" : utf16::to_utf8(argument));
    }
    LocalFree(wide);
    return result;
}

}  // namespace host
