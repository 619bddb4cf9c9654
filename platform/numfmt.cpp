#include "platform/numfmt.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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

// A non-negative integer of 32-bit words, the lowest first: room for the largest double times
// 10^32 (1131 bits), the most a fixed format needs.
class Wide {
public:
    explicit Wide(std::uint64_t value) : words_{std::uint32_t(value), std::uint32_t(value >> 32)}, size_(2) { trim(); }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            carry += std::uint64_t(words_[i]) * factor;
            words_[i] = std::uint32_t(carry);
            carry >>= 32;
        }
        if (carry) words_[size_++] = std::uint32_t(carry);
    }

    void shift_left(int bits) {
        for (; bits >= 32; bits -= 32) {
            for (int i = size_; i > 0; --i) words_[i] = words_[i - 1];
            words_[0] = 0, ++size_;
        }
        if (bits > 0) multiply(std::uint32_t(1) << bits);
    }

    // Divided by 2^bits, a remainder of exactly a half rounded to the even quotient.
    void shift_right_rounded(int bits) {
        const bool half = bit(bits - 1);
        bool beyond_half = false;
        for (int i = 0; i < bits - 1 && !beyond_half; ++i) beyond_half = bit(i);
        const int words = bits / 32, rest = bits % 32;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t low = i + words < size_ ? words_[i + words] : 0;
            const std::uint64_t high = i + words + 1 < size_ ? words_[i + words + 1] : 0;
            words_[i] = std::uint32_t((high << 32 | low) >> rest);
        }
        trim();
        if (half && (beyond_half || bit(0))) add_one();
    }

    // Divided by divisor; the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t part = remainder << 32 | words_[i];
            words_[i] = std::uint32_t(part / divisor);
            remainder = part % divisor;
        }
        trim();
        return std::uint32_t(remainder);
    }

    bool zero() const { return size_ == 0; }

private:
    bool bit(int i) const { return i >= 0 && i / 32 < size_ && (words_[i / 32] >> (i % 32) & 1); }

    void add_one() {
        int i = 0;
        for (; i < size_ && ++words_[i] == 0; ++i) {}
        if (i == size_) words_[size_++] = 1;
    }

    void trim() {
        while (size_ > 0 && words_[size_ - 1] == 0) --size_;
    }

    std::uint32_t words_[40] = {};
    int size_;
};

// |value| times 10^decimals, rounded to an integer as the exact binary value is (a tie to even):
// its decimal digits, the last ones the decimals, at least decimals + 1 of them.
int scaled_digits(double value, int decimals, char* out) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // |value| = fraction · 2^exponent
    Wide n(std::uint64_t(std::ldexp(fraction, 53)));                  // the 53-bit significand
    exponent -= 53;
    for (int i = 0; i < decimals; ++i) n.multiply(10);
    if (exponent >= 0) n.shift_left(exponent);
    else n.shift_right_rounded(-exponent);
    char reversed[400];
    int count = 0;
    while (!n.zero() || count <= decimals) reversed[count++] = char('0' + n.divide(10));
    for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

Field fixed(rt::Real value, int width, int decimals) {
    if (std::isnan(value)) return right_aligned(text_of("Nan"), width);
    if (std::isinf(value)) return right_aligned(text_of(value > 0 ? "+Inf" : "-Inf"), width);
    if (decimals < 0) decimals = 0;
    if (decimals > max_decimals) decimals = max_decimals;
    // The exact binary value rounded to the decimals (a tie to even), as C's printf writes it,
    // with the sign of a negative value that rounds to zero kept, and "." as the separator.
    Field field;
    char digits[400];
    const int count = scaled_digits(value, decimals, digits);
    if (std::signbit(value)) field.text[field.length++] = '-';
    for (int i = 0; i < count; ++i) {
        if (i == count - decimals) field.text[field.length++] = '.';
        field.text[field.length++] = digits[i];
    }
    return right_aligned(field, width);
}

Field integer(long long value, int width) {
    Field field;
    const auto result = std::to_chars(field.text, field.text + sizeof field.text, value);
    field.length = std::size_t(result.ptr - field.text);
    return right_aligned(field, width);
}

}  // namespace numfmt
