// UTF-8 text, the project's own, as UTF-16, the form Windows' own calls take.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf16 {

// Writes text into out, which has room for text.size() units (UTF-16 never takes more units than
// UTF-8 takes bytes); returns how many it wrote. Bytes that are no UTF-8 become U+FFFD.
std::size_t from_utf8(std::string_view text, wchar_t* out);

}  // namespace utf16
