// The user's files on Windows: the UTF-8 name made UTF-16 and opened with CreateFileW, so that
// any name opens (the C library's fopen takes the ANSI code page, which has no letter for many).
// Cannot: name a file by a path longer than MAX_PATH without the \\?\ prefix the user may write.
// Needs: the Windows API (kernel32).
#include <windows.h>

#include <vector>

#include "platform/host.h"
#include "platform/windows/utf16.h"

namespace host {
namespace {

FileFault fault_of(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE: return FileFault::missing;
        default: return FileFault::unreadable;
    }
}

FileFault read_all(HANDLE file, std::size_t limit, std::string& text) {
    char buffer[1 << 16];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &count, nullptr)) return FileFault::unreadable;
        if (count == 0) return FileFault::none;
        if (text.size() + count > limit) return FileFault::too_large;
        text.append(buffer, count);
    }
}

}  // namespace

FileFault read_file(const std::string& path, std::size_t limit, std::string& text) {
    std::vector<wchar_t> name(path.size() + 1);
    name[utf16::from_utf8(path, name.data())] = L'\0';
    text.clear();
    const DWORD attributes = GetFileAttributesW(name.data());
    if (attributes == INVALID_FILE_ATTRIBUTES) return fault_of(GetLastError());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return FileFault::directory;
    const HANDLE file = CreateFileW(name.data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return fault_of(GetLastError());
    const FileFault fault = read_all(file, limit, text);
    CloseHandle(file);
    if (fault != FileFault::none) text.clear();
    return fault;
}

}  // namespace host
