// The program's arguments on Windows: the wide command line split as the C run-time splits it,
// each argument in UTF-8. main's argv is in the ANSI code page, which has no letter for many a
// file name (a Hungarian ő in a Western code page, any name dropped on the .exe from another
// alphabet).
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
    for (int i = 1; i < count; ++i) result.push_back(utf16::to_utf8(wide[i]));
    LocalFree(wide);
    return result;
}

}  // namespace host
