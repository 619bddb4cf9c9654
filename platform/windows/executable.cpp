#include "platform/windows/executable.h"

#include <windows.h>

#include <string_view>

#include "platform/windows/utf16.h"

namespace executable {

std::string program_name() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return "program";
    std::wstring_view name(path, length);
    name.remove_prefix(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder
    if (name.size() > 4 && CompareStringOrdinal(name.data() + name.size() - 4, 4, L".exe", 4, TRUE) == CSTR_EQUAL)
        name.remove_suffix(4);
    return utf16::to_utf8(name);
}

// The linker writes the subsystem into the image's header, which Windows keeps mapped where the
// module's handle points.
bool is_window_program() {
    const auto* const image = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
    return headers->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

}  // namespace executable
