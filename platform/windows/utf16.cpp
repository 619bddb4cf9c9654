#include "platform/windows/utf16.h"

#include <windows.h>

namespace utf16 {

std::size_t from_utf8(std::string_view text, wchar_t* out) {
    if (text.empty()) return 0;
    const int length = int(text.size());
    return std::size_t(MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out, length));
}

}  // namespace utf16
