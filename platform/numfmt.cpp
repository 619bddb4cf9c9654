#include "platform/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace numfmt {
namespace {

constexpr int max_width = 255;
constexpr int max_decimals = 32;

// Moves the digits to the right end of a width-character field, blanks on the left.
Field right_aligned(Field field, int width) {
    if (width > max_width) width = max_width;
    if (width > 0 && std::size_t(width) > field.length) {
        const std::size_t pad = std::size_t(width) - field.length;
        std::memmove(field.text + pad, field.text, field.length);
        std::memset(field.text, ' ', pad);
        field.length += pad;
    }
    return field;
}

Field text_of(std::string_view text) {
    Field field;
    std::memcpy(field.text, text.data(), text.size());
    field.length = text.size();
    return field;
}

}  // namespace

Field fixed(rt::Real value, int width, int decimals) {
    if (std::isnan(value)) return right_aligned(text_of("Nan"), width);
    if (std::isinf(value)) return right_aligned(text_of(value > 0 ? "+Inf" : "-Inf"), width);
    if (decimals < 0) decimals = 0;
    if (decimals > max_decimals) decimals = max_decimals;
    // printf's fixed format writes the exact binary value rounded to the requested digits (a
    // tie to even) and keeps the sign of a negative value that rounds to zero. The programs never
    // set a locale, so the separator is ".". (Not every C++ library has a floating-point
    // to_chars.)
    Field field;
    const int length = std::snprintf(field.text, sizeof field.text, "%.*f", decimals, value);
    field.length = std::size_t(length);
    return right_aligned(field, width);
}

Field integer(long long value, int width) {
    Field field;
    const auto result = std::to_chars(field.text, field.text + sizeof field.text, value);
    field.length = std::size_t(result.ptr - field.text);
    return right_aligned(field, width);
}

}  // namespace numfmt
