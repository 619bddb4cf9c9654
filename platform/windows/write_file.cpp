// Files the user asks for on Windows: the UTF-8 name made UTF-16, the bytes written whole under a
// temporary name in the same folder, flushed to the disk, then moved over the file, so that the
// name always holds either the old file or the whole new one.
// Cannot: tell before writing whether the folder takes files (its rights say so only to a try).
// Needs: the Windows API (kernel32).
#include <windows.h>

#include <string>

#include "platform/host.h"
#include "platform/windows/utf16.h"

namespace host {
namespace {

bool write_whole(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD count = 0;
        const DWORD part = bytes.size() > (1u << 30) ? (1u << 30) : DWORD(bytes.size());
        if (!WriteFile(file, bytes.data(), part, &count, nullptr) || count == 0) return false;
        bytes.remove_prefix(count);
    }
    return FlushFileBuffers(file) != 0;
}

}  // namespace

FolderFault check_folder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(utf16::from_utf8(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FolderFault::missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? FolderFault::none : FolderFault::not_folder;
}

bool replace_file(const std::string& path, std::string_view bytes) {
    const std::wstring name = utf16::from_utf8(path);
    const std::wstring temporary = name + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool written = write_whole(file, bytes);
    const bool closed = CloseHandle(file) != 0;
    if (written && closed &&
        MoveFileExW(temporary.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace host
