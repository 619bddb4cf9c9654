/*
 * Decodes a data file's bytes into UTF-8 by choosing one encoding for the whole input. A UTF-16
 * byte-order mark picks UTF-16. Otherwise the bytes stay UTF-8, unless they break UTF-8, carry no
 * UTF-8 mark and every byte has a Windows-1250 character. Each decoder passes the input offset to
 * a Limit before each character, so the caller learns where a chosen input byte lands in the
 * output.
 */
#include "platform/text_encoding.h"

#include "platform/utf8.h"

namespace text_encoding {
namespace {

// Windows-1250's upper half, 0x80 to 0xFF; 0 where the code page has no character.
constexpr char32_t upper_half[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The UTF-8 byte-order mark is skipped and never copied into the output.
constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

void append(std::string& out, char32_t c) {
    char bytes[4];
    // encode writes at most 4 bytes, so the buffer has room for any code point.
    out.append(bytes, utf8::encode(c, bytes));
}

// Where the input's byte limit falls in the output, once the decoder has passed it.
struct Limit {
    std::size_t of_bytes;
    std::size_t in_text = std::string::npos;
    void pass(std::size_t byte, const std::string& out) {
        // Only the first offset at or past the limit is recorded, and it is taken before that
        // character is appended. With of_bytes 4 and UTF-16 input FF FE 41 00 E9 00, the call at
        // offset 4 stores 1, the length of "A".
        if (in_text == std::string::npos && byte >= of_bytes) in_text = out.size();
    }
};

// A well-formed UTF-8 sequence at the start of rest (the replacement character only where spelt).
bool is_whole(std::string_view rest, const utf8::Decoded& d) {
    // decode accepts UTF-8-encoded surrogates, which are no characters, so they count as broken
    // here.
    if (d.code_point >= 0xD800 && d.code_point < 0xE000) return false;
    // decode also returns the replacement character when it fails, so it counts as whole only when
    // the bytes really are EF BF BD.
    return d.code_point != utf8::replacement || rest.substr(0, d.length) == "\xEF\xBF\xBD";
}

// The offset of the first byte that starts no whole UTF-8 character, or npos.
std::size_t first_broken_utf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const utf8::Decoded d = utf8::decode(bytes.substr(i));
        // The offset is relative to bytes, and to_utf8 adds the mark's length back.
        if (!is_whole(bytes.substr(i), d)) return i;
        i += d.length;
    }
    return std::string::npos;
}

Decoded from_utf16(std::string_view bytes, bool big_endian, std::string& out, Limit& limit) {
    Decoded result{Encoding::utf16};
    auto unit = [&](std::size_t i) {
        const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return char32_t(big_endian ? a << 8 | b : b << 8 | a);
    };
    // Starts at 2, past the byte-order mark.
    for (std::size_t i = 2; i < bytes.size();) {
        limit.pass(i, out);
        // A single byte left over is half a unit.
        if (i + 2 > bytes.size()) return result.fault = Fault::broken_utf16, result;
        char32_t c = unit(i);
        i += 2;
        // A second half with no first half before it.
        if (c >= 0xDC00 && c < 0xE000) return result.fault = Fault::broken_utf16, result;
        if (c >= 0xD800 && c < 0xDC00) {  // the first half of a pair: the second must follow
            const char32_t low = i + 2 <= bytes.size() ? unit(i) : 0;
            if (low < 0xDC00 || low >= 0xE000) return result.fault = Fault::broken_utf16, result;
            // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        append(out, c);
    }
    return result;
}

Decoded from_windows1250(std::string_view bytes, std::string& out, Limit& limit) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        limit.pass(i, out);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // This runs only after to_utf8 found a character for every byte, so no 0 is appended.
        append(out, windows1250(byte));
    }
    return {Encoding::windows1250};
}

}  // namespace

char32_t windows1250(unsigned char byte) { return byte < 0x80 ? char32_t(byte) : upper_half[byte - 0x80]; }

Decoded to_utf8(std::string_view bytes, std::string& utf8, std::size_t limit_of_bytes) {
    utf8.clear();
    Limit limit{limit_of_bytes};
    Decoded result;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // FF FE means little-endian and FE FF means big-endian, so the first byte tells the order.
        result = from_utf16(bytes, bytes[0] == '\xFE', utf8, limit);
    } else {
        const std::size_t start = bytes.starts_with(utf8_mark) ? utf8_mark.size() : 0;
        const std::size_t broken = first_broken_utf8(bytes.substr(start));
        // Input with a UTF-8 mark, or input that is whole UTF-8, is never taken for the code page.
        bool code_page = start == 0 && broken != std::string::npos;
        for (std::size_t i = 0; code_page && i < bytes.size(); ++i)
            code_page = windows1250(static_cast<unsigned char>(bytes[i])) != 0;
        if (code_page) {
            result = from_windows1250(bytes, utf8, limit);
        } else {
            const std::size_t end = broken == std::string::npos ? bytes.size() : start + broken;
            utf8.assign(bytes.substr(start, end - start));
            // The copy is byte for byte, so the limit only moves back by the mark's length, and it
            // is kept only when it falls inside the copied part.
            if (limit_of_bytes >= start && limit_of_bytes < end) limit.in_text = limit_of_bytes - start;
            // The copied text ends just before the first broken byte.
            if (broken != std::string::npos) result.fault = Fault::not_text;
        }
    }
    result.limit = limit.in_text;
    return result;
}

}  // namespace text_encoding
