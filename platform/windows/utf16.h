// UTF-8 text, the project's own, as UTF-16, the form Windows' own calls take, and back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf16 {

// Writes text into out, which has room for text.size() units (UTF-16 never takes more units than
// UTF-8 takes bytes); returns how many it wrote. Bytes that are no UTF-8 become U+FFFD.
std::size_t from_utf8(std::string_view text, wchar_t* out);

// The same as a string of its own, for the calls that take a name or a text ending in L'\0'.
std::wstring from_utf8(std::string_view text);

// Windows' text in UTF-8; a unit that is no UTF-16 (half a surrogate pair) becomes U+FFFD.
std::string to_utf8(std::wstring_view text);

}  // namespace utf16
