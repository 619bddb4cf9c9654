// A code-page-437 text of at most 255 bytes held in place, as the system's texts are; longer
// results of a concatenation are cut at 255.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/cp437.h"

namespace rt {

class ShortString {
public:
    static constexpr std::size_t capacity = 255;

    constexpr ShortString() = default;
    constexpr ShortString(cp437::Text text) { *this += text; }  // NOLINT: a text literal is a string

    constexpr ShortString& operator+=(cp437::Text text) {
        for (const char byte : text.bytes().substr(0, capacity - length_)) bytes_[length_++] = byte;
        return *this;
    }
    constexpr cp437::Text view() const { return cp437::Text(std::string_view(bytes_, length_)); }
    constexpr operator cp437::Text() const { return view(); }

private:
    char bytes_[capacity]{};
    std::size_t length_ = 0;
};

constexpr ShortString operator+(ShortString left, cp437::Text right) { return left += right; }

}  // namespace rt
