// The user's data as text: its lines, its fields and its numbers, and the first error with its
// place. Shared by the readers of every data format; the messages are Hungarian UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked.h"

namespace datatext {

using rt::Real;

inline constexpr std::size_t max_text_bytes = 1 << 20;  // a whole text, in bytes
inline constexpr int max_line_characters = 1000;        // a line, in characters

// What is wrong and where: line and column from 1, the column in characters. No error: line 0.
struct Error {
    int line = 0;
    int column = 0;
    std::string message;
    explicit operator bool() const { return line > 0; }
};

// A line that carries data: its number in the text and its characters without the line end.
struct Line {
    int number;
    std::string_view text;
};

// A part of a line: its first byte's offset in the line and its bytes.
struct Field {
    std::size_t offset;
    std::string_view text;
};

// The data as UTF-8 text and its lines that carry data, which view that text: not copied.
struct Text {
    std::string utf8;
    std::vector<Line> lines;
    Text() = default;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
};

// The lines that carry data, in order, from the bytes of a file in any encoding an editor saves
// (platform/text_encoding.h). A byte-order mark and CR before LF are dropped; blank lines and
// lines whose first non-blank character is # are left out. Bytes that are no text, a control
// character, a line longer than max_line_characters or a text longer than max_text_bytes is an
// error.
Error data_lines(std::string_view bytes, Text& text);

// The line without its comment, which runs from a # to the line's end. A # at or after
// data_end (the start of a title, which may hold one) starts none.
Line without_comment(const Line& line, std::size_t data_end = std::string_view::npos);

// The column (from 1, in characters) of the byte at offset in the line.
int column(const Line& line, std::size_t offset);

// An error at the byte offset of a line.
Error error_at(const Line& line, std::size_t offset, std::string message);

// The line's fields separated by blanks (spaces and tabs).
std::vector<Field> blank_separated(const Line& line);

// The line's fields separated by the separator, each without its surrounding blanks.
std::vector<Field> separated(const Line& line, char separator);

// A field as a number: an optional sign, digits with a decimal point or comma, an optional
// exponent, or such a number over another (a fraction, 1/3). The value is finite.
Error read_number(const Line& line, const Field& field, Real& value);

// A text quoted for a message, cut short when it is long.
std::string quoted(std::string_view text);

}  // namespace datatext
