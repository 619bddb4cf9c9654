// Code page 437: the byte encoding of every text the programs show, and cp437::Text, the type
// the console and the graphics library take such a text as.
//
// Texts are written in the source as ordinary (UTF-8) literals with the suffix
// _cp437 and converted while compiling, so the binary holds CP437 bytes only:
//     Write("Az együtthatómátrix szinguláris."_cp437);
// A character that CP437 lacks is a compile-time error. A literal of ASCII characters alone
// needs no suffix (its bytes are the same in both encodings): Write("OK.").
// A std::string_view holds UTF-8 (the run-time error reports, standard error); it does not turn
// into a cp437::Text by itself, nor a cp437::Text into it.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/utf8.h"

namespace cp437 {

// Unicode code points of the bytes 0x80 to 0xFF. Bytes below 0x80 are ASCII.
inline constexpr char32_t upper_half[128] = {
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

constexpr char32_t to_unicode(unsigned char byte) { return byte < 0x80 ? char32_t(byte) : upper_half[byte - 0x80]; }

// The CP437 byte of a code point, or -1 when code page 437 has none.
constexpr int from_unicode(char32_t code_point) {
    if (code_point < 0x80) return int(code_point);
    for (int i = 0; i < 128; ++i)
        if (upper_half[i] == code_point) return 0x80 + i;
    return -1;
}

// Writes the UTF-8 form of a CP437 byte into out (room for 4 bytes, as for any character; it
// writes at most 3); returns its length.
constexpr std::size_t to_utf8(unsigned char byte, char* out) { return utf8::encode(to_unicode(byte), out); }

// Where a literal without the suffix holds a byte beyond ASCII: no constant expression, so the
// compiler stops at the literal and names this.
inline void non_ascii_literal_needs_the_suffix_cp437() {}

// A text in code page 437, its bytes held elsewhere (a literal, a ShortString), as a
// std::string_view's are. Made from a plain literal of ASCII characters (checked while compiling),
// by the suffix _cp437, or from bytes that are in code page 437 already, said so explicitly.
class Text {
public:
    constexpr Text() = default;
    template <std::size_t N>
    consteval Text(const char (&ascii)[N]) : data_(ascii), size_(N - 1) {  // NOLINT: implicit on purpose
        for (const char c : *this)
            if (static_cast<unsigned char>(c) >= 0x80) non_ascii_literal_needs_the_suffix_cp437();
    }
    constexpr explicit Text(std::string_view cp437_bytes) : data_(cp437_bytes.data()), size_(cp437_bytes.size()) {}

    constexpr std::string_view bytes() const { return {data_, size_}; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const char* begin() const { return data_; }
    constexpr const char* end() const { return data_ + size_; }
    friend constexpr bool operator==(Text a, Text b) { return a.bytes() == b.bytes(); }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

// A string literal as a template argument, so that its conversion happens at compile time.
template <std::size_t N>
struct Utf8Literal {
    char text[N];
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <std::size_t N>
struct Bytes {
    char data[N]{};
    std::size_t size = 0;
};

template <std::size_t N>
consteval Bytes<N> convert(const char (&text)[N]) {
    Bytes<N> out;
    for (std::string_view rest(text, N - 1); !rest.empty();) {
        const auto [code_point, length] = utf8::decode(rest);
        const int byte = from_unicode(code_point);
        if (byte < 0) throw "character not in code page 437";
        out.data[out.size++] = char(byte);
        rest.remove_prefix(length);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto converted = convert(S.text);

}  // namespace cp437

template <cp437::Utf8Literal S>
constexpr cp437::Text operator""_cp437() {
    return cp437::Text(std::string_view(cp437::converted<S>.data, cp437::converted<S>.size));
}
