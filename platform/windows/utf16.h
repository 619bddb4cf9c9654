// Text between UTF-8, the project's own encoding, and UTF-16, the one Windows' own calls take.
// Bytes that are no UTF-8 become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace utf16 {

std::wstring from_utf8(std::string_view text);
std::string to_utf8(std::wstring_view text);

}  // namespace utf16
