// The Windows-1250 table against the C library's own converter, byte for byte: the table is ours
// (every target reads the same bytes as the same text), the converter an independent witness.
#include <gtest/gtest.h>
#include <iconv.h>

#include "platform/text_encoding.h"

namespace {

// The converter's character for a byte, 0 where it has none.
char32_t converted(iconv_t to_utf32, unsigned char byte) {
    char in[1] = {char(byte)};
    char32_t out = 0;
    char* from = in;
    auto* to = reinterpret_cast<char*>(&out);
    std::size_t left = 1, room = sizeof out;
    iconv(to_utf32, nullptr, nullptr, nullptr, nullptr);
    return iconv(to_utf32, &from, &left, &to, &room) == std::size_t(-1) ? 0 : out;
}

TEST(Windows1250, EveryByteAsTheCLibraryReadsIt) {
    const iconv_t to_utf32 = iconv_open("UTF-32LE", "WINDOWS-1250");
    ASSERT_NE(to_utf32, iconv_t(-1));
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(text_encoding::windows1250(static_cast<unsigned char>(byte)),
                  converted(to_utf32, static_cast<unsigned char>(byte)));
    }
    iconv_close(to_utf32);
}

}  // namespace
