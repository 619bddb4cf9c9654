/*
 * Converts between the program's UTF-8 and Windows' UTF-16 with the system's code-page calls; the
 * wstring form gets a buffer of one unit per UTF-8 byte, then shrinks to what was written.
 */
#include "platform/windows/utf16.h"

#include <windows.h>

namespace utf16 {

std::size_t from_utf8(std::string_view text, wchar_t* out) {
    // An empty text returns at once, since the Windows call fails on a length of zero.
    if (text.empty()) return 0;
    const int length = int(text.size());
    return std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out, length));
}

std::wstring from_utf8(std::string_view text) {
    std::wstring units(text.size(), L'\0');
    units.resize(from_utf8(text, units.data()));
    return units;
}

std::string to_utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = int(text.size());
    // This call passes no buffer and only counts the bytes; the second call writes exactly that
    // many.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

}  // namespace utf16
