// UTF-8: the encoding of the source's texts, of the terminal and of the window's typed text.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

inline constexpr char32_t replacement = U'\uFFFD';  // what a broken sequence decodes to

constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Decoded {
    char32_t code_point;
    std::size_t length;  // bytes taken from the text, at least 1
};

// The character at the start of a non-empty text. A byte that starts no character, a sequence
// cut short, an overlong form or a value beyond U+10FFFF gives the replacement character; a
// sequence cut short takes only the bytes before the cut, so that the next character starts there.
constexpr Decoded decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0) return {replacement, 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size() || !is_continuation(static_cast<unsigned char>(text[i]))) return {replacement, i};
        c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // below it, a shorter form exists
    if (c < smallest[length] || c > 0x10FFFF) return {replacement, length};
    return {c, length};
}

// The characters of a text, as a terminal counts its columns: one at each byte that is no
// continuation byte.
constexpr std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += !is_continuation(static_cast<unsigned char>(byte));
    return count;
}

// Writes the UTF-8 form of a code point into out (room for 3 bytes below U+10000, 4 above);
// returns its length.
constexpr std::size_t encode(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// A text in UTF-8 for the console, for the lines that code page 437 cannot write (the row
// operations' arrows, a column block's dash): made explicitly, so that neither a CP437 text nor
// any string turns into one by itself.
class Text {
public:
    constexpr explicit Text(std::string_view utf8_bytes) : bytes_(utf8_bytes) {}
    constexpr std::string_view bytes() const { return bytes_; }

private:
    std::string_view bytes_;
};

}  // namespace utf8
