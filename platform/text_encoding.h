// The bytes of a data file as UTF-8 text, in whichever encoding an editor saved it: UTF-8 (with
// or without its byte-order mark), UTF-16 with its byte-order mark (Notepad's "Unicode"), or,
// when it is neither, Windows-1250, the Hungarian Windows code page (Notepad's "ANSI").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text_encoding {

enum class Encoding { utf8, utf16, windows1250 };

// Why the bytes are no text: UTF-16 cut off in a character or with half a surrogate pair; or
// bytes that are neither UTF-8 nor Windows-1250 (a byte that code page leaves empty).
enum class Fault { none, broken_utf16, not_text };

struct Decoded {
    Encoding encoding = Encoding::utf8;
    Fault fault = Fault::none;              // utf8 then holds the text up to the fault
    std::size_t limit = std::string::npos;  // where in utf8 the byte limit_of_bytes of the input lies
};

// The bytes as UTF-8 into utf8, without a byte-order mark. Where they are no text, utf8 holds
// what comes before the first fault. limit_of_bytes names a byte offset of the input whose place
// in the text the caller wants (npos in the result when the input is no longer).
Decoded to_utf8(std::string_view bytes, std::string& utf8, std::size_t limit_of_bytes);

// The Unicode character of a Windows-1250 byte; 0 for the five bytes that code page leaves empty.
char32_t windows1250(unsigned char byte);

}  // namespace text_encoding
