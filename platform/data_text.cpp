/*
 * Turns a data file's bytes into the lines that carry data, and those lines into fields and
 * checked numbers, each fault reported as an Error with a line and a character column. data_lines
 * decodes the bytes to UTF-8 through text_encoding. It then walks that text with a Walk, which
 * tracks the current line's start, number and character count, checks every character, and keeps
 * the data lines as views into Text::utf8. Readers then take a Line through without_comment, then
 * blank_separated or separated, and then read_number for each Field. Every message gets its column
 * from error_at, which turns a byte offset into a character count. Lines and fields are
 * string_views, so Text::utf8 must outlive them and stay unchanged.
 */
#include "platform/data_text.h"

#include <algorithm>
#include <cmath>

#include "platform/host.h"
#include "platform/text_encoding.h"
#include "platform/utf8.h"

namespace datatext {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A character that a text may not hold: controls other than tab (line ends are taken apart
// before this) and the C1 controls.
bool is_forbidden(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// Always four hex digits, from shift 12 down to 0: 0x1B gives "U+001B". The code points passed
// here are all below 0xA0.
std::string code_name(char32_t c) {
    static const char hex[] = "0123456789ABCDEF";
    std::string name = "U+";
    for (int shift = 12; shift >= 0; shift -= 4) name += hex[(c >> shift) & 0xF];
    return name;
}

// A line as it is being checked: where it starts in the text and how many characters it has.
struct Walk {
    std::string_view text;
    std::size_t start = 0;
    int number = 1;
    int characters = 0;
    // The view runs from the line's start to the end of the whole text. Only error_at uses it, and
    // error_at counts characters up to the offset only, so the tail never matters.
    Line line() const { return {number, text.substr(start)}; }
};

// How to save a file that the programs can read, for the messages about encodings.
constexpr std::string_view save_as_utf8 =
    "mentse a fájlt UTF-8 kódolással (a Jegyzettömbben: Fájl, Mentés másként…, Kódolás: UTF-8)";

// The error for the character at pos of the text, or none.
Error check_character(const Walk& w, std::size_t pos, const utf8::Decoded& d) {
    const Line line = w.line();
    const std::size_t offset = pos - w.start;
    // Checked in this order: NUL, then a CR (a CR followed by LF never gets here, since data_lines
    // takes it as a line end), then other controls, then length.
    if (d.code_point == 0) return error_at(line, offset, "bináris adat: nullás bájt a szövegben");
    if (d.code_point == '\r')
        return error_at(line, offset, "kocsivissza-karakter (CR) a sor közben: sorvége csak LF vagy CR LF lehet");
    if (is_forbidden(d.code_point)) {
        return error_at(
            line, offset,
            "nem megengedett vezérlőkarakter (" + code_name(d.code_point) + "): a szöveg bináris adatnak látszik");
    }
    // characters counts those already accepted on this line, so the 1001st character is the one
    // reported, at column 1001.
    if (w.characters == max_line_characters) {
        return error_at(line, offset,
                        "túl hosszú sor: legfeljebb " + std::to_string(max_line_characters) + " karakter lehet");
    }
    return {};
}

// The error at the end of a text that stops being text there.
Error encoding_fault(const Walk& w, text_encoding::Fault fault) {
    // The fault is placed after the last decoded character, where the decoding stopped.
    const std::size_t offset = w.text.size() - w.start;
    if (fault == text_encoding::Fault::broken_utf16) {
        return error_at(
            w.line(), offset,
            "hibás UTF-16 szöveg: csonka karakter vagy páratlan helyettesítő kód; " + std::string(save_as_utf8));
    }
    return error_at(
        w.line(), offset,
        "érvénytelen UTF-8 bájtsorozat: a szöveg se nem UTF-8, se nem Windows-1250 kódolású (vagy nem szöveg); " +
            std::string(save_as_utf8));
}

// Keeps a finished line [start, end) when it carries data.
void keep(const Walk& w, std::size_t end, std::vector<Line>& lines) {
    // A line of blanks only, or one whose first non-blank is '#', is dropped. A kept line still
    // holds its leading blanks and any trailing comment.
    std::string_view text = w.text.substr(w.start, end - w.start);
    std::size_t first = 0;
    while (first < text.size() && is_blank(text[first])) ++first;
    if (first < text.size() && text[first] != '#') lines.push_back({w.number, text});
}

// The end of the number that starts at i: digits with one decimal point or comma among or before
// them, then an optional exponent. On a fault, reports the offset it is at and why.
struct Scan {
    std::size_t end;
    const char* fault;  // null: a well-formed number
};

Scan scan_digits(std::string_view s, std::size_t i, const char* missing) {
    const std::size_t first = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return {i, i == first ? missing : nullptr};
}

// No sign is read here. Traces: "5" and ".5" pass; "5." fails after the point; "." fails with no
// digit; "1e" fails in the exponent; "1e+5" passes.
Scan scan_decimal(std::string_view s, std::size_t i) {
    const std::size_t first = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        Scan fraction = scan_digits(s, i + 1, "a tizedesjel után számjegy kell");
        if (fraction.fault) return fraction;
        i = fraction.end;
    } else if (i == first) {
        return {i, "számjegy kell"};
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        return scan_digits(s, i, "a kitevőből hiányzik a számjegy");
    }
    return {i, nullptr};
}

// OR-ing 0x20 folds ASCII capitals, so "NaN", "INF" and "Infinity" all match. The word itself must
// be lowercase.
bool starts_with_word(std::string_view s, std::string_view word) {
    if (s.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((s[i] | 0x20) != word[i]) return false;
    return true;
}

enum class Size { fits, too_large, too_small };

// The value of a well-formed decimal number, either separator read as the decimal point: the
// nearest Real, the same on every target.
Size convert(std::string_view digits, Real& value) {
    // The comma becomes a point before nearest_double. nonzero looks only at the digits before the
    // exponent, so "0e5" fits as zero, while "1e-400" rounds to 0 and is too_small.
    std::string ascii(digits);
    bool nonzero = false;
    for (char& c : ascii) {
        if (c == ',') c = '.';
        if (c == 'e' || c == 'E') break;
        nonzero = nonzero || (c >= '1' && c <= '9');
    }
    value = host::nearest_double(ascii);
    if (std::isinf(value)) return Size::too_large;
    return value == 0 && nonzero ? Size::too_small : Size::fits;
}

std::string size_message(const Field& field, Size size) {
    if (size == Size::too_large)
        return quoted(field.text) + " túl nagy szám: a legnagyobb ábrázolható nagyság kb. 1,8e308";
    return quoted(field.text) +
           " túl kicsi szám: nem nulla, de nullára kerekedne (a legkisebb ábrázolható nagyság kb. 4,9e-324)";
}

}  // namespace

std::string quoted(std::string_view text) {
    constexpr std::size_t longest = 40;  // characters
    // Cuts after 40 characters rather than bytes, stepping by each decoded length, so a multi-byte
    // character is never split.
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < longest; ++count)
        end += utf8::decode(text.substr(end)).length;
    std::string out = "„";
    out += text.substr(0, end);
    if (end < text.size()) out += "…";
    return out + "”";
}

int column(const Line& line, std::size_t offset) {
    // min keeps an offset past the line's end inside it. Example: in "é 5", offset 3 (é takes 2
    // bytes) leaves the prefix "é ", 2 characters, so column 3.
    return 1 + int(utf8::characters(std::string_view(line.text).substr(0, std::min(offset, line.text.size()))));
}

Error error_at(const Line& line, std::size_t offset, std::string message) {
    return {line.number, column(line, offset), std::move(message)};
}

Error data_lines(std::string_view bytes, Text& text) {
    text.lines.clear();
    const text_encoding::Decoded decoded = text_encoding::to_utf8(bytes, text.utf8, max_text_bytes);
    Walk w{text.utf8};
    for (std::size_t pos = 0; pos < w.text.size();) {
        // decoded.limit is where the decoded text passes max_text_bytes. It is checked before each
        // character, so the error sits where the limit is crossed.
        if (pos >= decoded.limit) {
            return error_at(w.line(), pos - w.start,
                            "túl hosszú szöveg: legfeljebb " + std::to_string(max_text_bytes) + " bájt lehet");
        }
        // A CR is a line end only when an LF follows it. Any other CR goes to check_character and
        // is rejected.
        const bool line_end =
            w.text[pos] == '\n' || (w.text[pos] == '\r' && pos + 1 < w.text.size() && w.text[pos + 1] == '\n');
        if (line_end) {
            keep(w, pos, text.lines);
            pos += w.text[pos] == '\r' ? 2 : 1;
            // Blank and comment lines are counted too, so line numbers match what an editor shows.
            w.start = pos, w.characters = 0, ++w.number;
            continue;
        }
        const utf8::Decoded d = utf8::decode(w.text.substr(pos));
        if (Error e = check_character(w, pos, d)) return e;
        pos += d.length;
        ++w.characters;
    }
    // An encoding fault is reported only after every decoded character has passed, so an earlier
    // character error wins.
    if (decoded.fault != text_encoding::Fault::none) return encoding_fault(w, decoded.fault);
    // Also keeps a last line that has no line end.
    keep(w, w.text.size(), text.lines);
    return {};
}

Line without_comment(const Line& line, std::size_t data_end) {
    const std::size_t hash = line.text.find('#');
    // A # at or after data_end stays part of the data, for a title that holds one.
    if (hash == std::string_view::npos || hash >= data_end) return line;
    return {line.number, line.text.substr(0, hash)};
}

std::vector<Field> blank_separated(const Line& line) {
    std::vector<Field> fields;
    const std::string_view s = line.text;
    // A run of blanks is one separator, so no field is ever empty. Offsets are byte offsets within
    // the line, for error columns.
    for (std::size_t i = 0; i < s.size();) {
        if (is_blank(s[i])) {
            ++i;
            continue;
        }
        const std::size_t first = i;
        while (i < s.size() && !is_blank(s[i])) ++i;
        fields.push_back({first, s.substr(first, i - first)});
    }
    return fields;
}

std::vector<Field> separated(const Line& line, char separator) {
    std::vector<Field> fields;
    const std::string_view s = line.text;
    // Unlike blank_separated, empty fields are kept: "1;;2" gives three fields, a trailing
    // separator gives an empty last one, and an empty line gives one empty field.
    for (std::size_t first = 0;;) {
        std::size_t end = s.find(separator, first);
        if (end == std::string_view::npos) end = s.size();
        std::size_t a = first, b = end;
        while (a < b && is_blank(s[a])) ++a;
        while (b > a && is_blank(s[b - 1])) --b;
        fields.push_back({a, s.substr(a, b - a)});
        if (end == s.size()) return fields;
        first = end + 1;
    }
}

Error read_number(const Line& line, const Field& field, Real& value) {
    const std::string_view s = field.text;
    auto fail = [&](std::size_t at, const std::string& why) { return error_at(line, field.offset + at, why); };
    if (s.empty()) return fail(0, "hiányzik a szám");
    // Only one sign is taken: for "--1", scan_decimal meets the second '-' and reports that a
    // digit is needed.
    const std::size_t sign = s[0] == '-' || s[0] == '+' ? 1 : 0;
    // Tested before scanning, so that "inf" or "nan" get their own message instead of a
    // missing-digit one.
    if (starts_with_word(s.substr(sign), "nan") || starts_with_word(s.substr(sign), "inf"))
        return fail(0, quoted(s) + " nem szám: a végtelen és a „nem szám” (NaN) nem lehet adat");
    const Scan numerator = scan_decimal(s, sign);
    if (numerator.fault) return fail(numerator.end, quoted(s) + " nem szám: " + numerator.fault);
    std::size_t end = numerator.end;
    Scan denominator{end, nullptr};
    // The denominator takes no sign of its own: "1/-3" fails inside the denominator.
    if (end < s.size() && s[end] == '/') {
        denominator = scan_decimal(s, end + 1);
        if (denominator.fault)
            return fail(denominator.end, quoted(s) + " nem szám: a tört nevezőjében " + denominator.fault);
    }
    // Whatever follows the number is quoted one character long, at its own column.
    if (denominator.end < s.size()) {
        return fail(denominator.end,
                    quoted(s) + " nem szám: váratlan " +
                        quoted(s.substr(denominator.end, utf8::decode(s.substr(denominator.end)).length)));
    }
    // Only the numerator, with its sign, is converted here. Its size is checked before the
    // fraction is taken.
    if (Size size = convert(s.substr(0, numerator.end), value); size != Size::fits)
        return fail(0, size_message(field, size));
    // denominator.end still equals end only when there was no '/'.
    if (denominator.end == end) return {};
    Real below = 0;
    if (Size size = convert(s.substr(end + 1, denominator.end - end - 1), below); size != Size::fits)
        return fail(end + 1, size_message(field, size));
    if (below == 0) return fail(end + 1, quoted(s) + ": a tört nevezője nulla");
    const Real quotient = value / below;
    // The quotient is checked again: 1e300/1e-300 overflows and is too large; 1e-300/1e300
    // underflows to 0 and is too small.
    if (!std::isfinite(quotient)) return fail(0, size_message(field, Size::too_large));
    if (quotient == 0 && value != 0) return fail(0, size_message(field, Size::too_small));
    value = quotient;
    return {};
}

}  // namespace datatext
