// The one UTF-8 decoder behind the source's texts, the terminal's keys and the window's typed text.

#include <gtest/gtest.h>

#include <string_view>

#include "platform/utf8.h"

namespace {

TEST(Utf8, DecodesOneCharacterAndTellsItsLength) {
    const struct {
        std::string_view text;
        char32_t code_point;
        std::size_t length;
    } cases[] = {
        {"a", U'a', 1},
        {"áb", U'á', 2},
        {"│", U'│', 3},
        {"\U0001F600", U'\U0001F600', 4},
        {std::string_view("\0x", 2), 0, 1},
        // Broken: a continuation byte first, a byte that starts nothing, sequences cut short
        // (by the end or by a byte that starts the next character), overlong forms, beyond U+10FFFF.
        {"\x80", utf8::replacement, 1},
        {"\xFF", utf8::replacement, 1},
        {"\xC3", utf8::replacement, 1},
        {"\xE2\x82", utf8::replacement, 2},
        {"\xE2\x82x", utf8::replacement, 2},
        {"\xC3\xC3\xA9", utf8::replacement, 1},
        {"\xC1\x81", utf8::replacement, 2},
        {"\xE0\x80\xA9", utf8::replacement, 3},
        {"\xF4\x90\x80\x80", utf8::replacement, 4},
    };
    for (const auto& c : cases) {
        const utf8::Decoded decoded = utf8::decode(c.text);
        EXPECT_EQ(decoded.code_point, c.code_point) << testing::PrintToString(c.text);
        EXPECT_EQ(decoded.length, c.length) << testing::PrintToString(c.text);
    }
}

TEST(Utf8, EncodesWhatItDecodes) {
    for (const char32_t c : {U'a', U'\u007F', U'\u0080', U'é', U'\u07FF', U'\u0800', U'░', U'\uFFFD', U'\U00010000',
                             U'\U0001F600', U'\U0010FFFF'}) {
        char out[4];
        const std::size_t length = utf8::encode(c, out);
        const utf8::Decoded decoded = utf8::decode({out, length});
        EXPECT_EQ(decoded.code_point, c);
        EXPECT_EQ(decoded.length, length);
    }
}

}  // namespace
