// Text: sizes, justification, clipping of glyphs, and the font's coverage.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "platform/cp437.h"
#include "platform/graph/font.h"
#include "tests/graph/lit_pixels.h"

namespace {

using namespace graph;
using namespace graph_test;

class Text : public ::testing::Test {
protected:
    void SetUp() override { open_screen(); }
};

// Two glyphs of a code the font does not draw: boxes lit on columns 1 to 5 and rows 0 to 6 of
// their cells, so the lit pixels show exactly where the cells went.
constexpr cp437::Text two_boxes = "\x01\x01";

struct Box {
    int x1, y1, x2, y2;
    bool operator==(const Box&) const = default;
};

Box bounding_box(const Pixels& pixels) {
    Box box{9999, 9999, -1, -1};
    for (const auto& [x, y] : pixels)
        box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
    return box;
}

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x1 << "," << b.y1 << ")–(" << b.x2 << "," << b.y2 << ")";
}

// A text takes TextHeight rows, whatever it holds (INIC makes room for the labels with that of
// " "): panel 4's label, whose F and accents reach the top row of their cells and whose g the
// bottom one, covers exactly that many rows down from the row given, or up from it when the text
// stands on it; eight, the rows of the font's cells.
TEST_F(Text, HeightIsTheRowsATextCovers) {
    constexpr cp437::Text label = "Fejlesztési lehetöség"_cp437;
    const int height = TextHeight(label);
    EXPECT_EQ(int(TextHeight(" ")), height);
    for (const int vertical : {2, 0}) {  // top on row 60, bottom on row 60
        open_screen();
        SetTextJustify(0, vertical);
        OutTextXY(50, 60, label);
        const Box box = bounding_box(lit());
        EXPECT_EQ(vertical == 2 ? box.y1 : box.y2, 60) << "justify 0, " << vertical;
        EXPECT_EQ(box.y2 - box.y1 + 1, height) << "justify 0, " << vertical;
        EXPECT_EQ(box.y2 - box.y1 + 1, 8) << "justify 0, " << vertical;
    }
}

TEST_F(Text, JustificationPlacesTheTextAroundThePoint) {
    struct Case {
        int horizontal, vertical;
        int left, top;  // of the first cell, for the text given at (50, 60)
    };
    // Left: starts on the column; right: ends on it; centre: the column is the first one right
    // of the middle of the 16 columns. Top: starts on the row; bottom: ends on it; centre: the
    // row is the first one below the middle of the 8 rows.
    const Case cases[] = {
        {0, 2, 50, 60}, {1, 2, 42, 60}, {2, 2, 35, 60}, {0, 1, 50, 56}, {1, 1, 42, 56},
        {2, 1, 35, 56}, {0, 0, 50, 53}, {1, 0, 42, 53}, {2, 0, 35, 53},
    };
    for (const Case& c : cases) {
        open_screen();
        SetTextJustify(c.horizontal, c.vertical);
        OutTextXY(50, 60, two_boxes);
        EXPECT_EQ(bounding_box(lit()), (Box{c.left + 1, c.top, c.left + 13, c.top + 6}))
            << "justify " << c.horizontal << ", " << c.vertical;
    }
}

TEST_F(Text, CentredLabelKeepsItsMiddleOnTheColumnWhateverItsLength) {
    SetTextJustify(1, 2);
    SetViewPort(4, 12, 315, 239, true);
    OutTextXY(157, 1, "\x01\x01\x01\x01\x01\x01");  // six cells, like "1.ábra"
    EXPECT_EQ(bounding_box(lit()), (Box{4 + 157 - 24 + 1, 13, 4 + 157 + 23 - 2, 19}));
}

TEST_F(Text, AnInvalidJustificationLeavesTheCurrentOne) {
    SetTextJustify(2, 0);
    SetTextJustify(3, 1);
    SetTextJustify(1, 3);
    OutTextXY(50, 60, two_boxes);
    EXPECT_EQ(bounding_box(lit()), (Box{36, 53, 48, 59}));
}

TEST_F(Text, GlyphsAreClippedPixelByPixel) {
    struct Case {
        int x, y;  // absolute top-left corner of the text
    };
    const Case cases[] = {{96, 52}, {105, 51}, {101, 46}, {102, 55}, {94, 45}, {92, 70}};
    constexpr cp437::Text text = "Mgüö"_cp437;
    for (const Case& c : cases) {
        open_screen();
        OutTextXY(c.x, c.y, text);
        const Pixels whole = lit();
        open_screen();
        SetViewPort(100, 50, 109, 59, true);
        OutTextXY(c.x - 100, c.y - 50, text);
        EXPECT_EQ(lit(), inside(whole, 100, 50, 109, 59)) << c.x << "," << c.y;
    }
}

TEST_F(Text, OnlyTheGlyphsPixelsAreDrawnInTheCurrentColour) {
    SetFillStyle(1, 4);
    Bar(0, 0, 15, 7);
    SetColor(14 + 16);
    OutTextXY(0, 0, "\x01\x01");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            const int column = x % 8;
            const bool edge = (y == 0 || y == 6) ? column >= 1 && column <= 5 : y < 6 && (column == 1 || column == 5);
            EXPECT_EQ(headless::pixel(x, y), edge ? 14 : 4) << x << "," << y;
        }
}

using Glyph = std::array<std::uint8_t, 8>;

Glyph glyph_of(unsigned char code) {
    Glyph g;
    std::copy_n(font::glyph(code), 8, g.begin());
    return g;
}

TEST(Font, DrawsPrintableAsciiAndTheHungarianLettersEachItsOwnWay) {
    std::string codes;
    for (int c = 0x21; c < 0x7F; ++c) codes += char(c);
    codes += "áéíóúöüÉÖÜ"_cp437.bytes();
    for (const char32_t own : {U'Á', U'Í', U'Ó', U'Ú', U'Ő', U'Ű', U'ő', U'ű', U'–'}) codes += char(font::code_of(own));
    const Glyph box = glyph_of(0x01), blank{};
    std::map<Glyph, unsigned char> seen;
    for (const char code : codes) {
        const auto c = static_cast<unsigned char>(code);
        const Glyph g = glyph_of(c);
        EXPECT_NE(g, box) << "code " << int(c);
        EXPECT_NE(g, blank) << "code " << int(c);
        const auto [it, fresh] = seen.emplace(g, c);
        EXPECT_TRUE(fresh) << "codes " << int(it->second) << " and " << int(c) << " look the same";
    }
    EXPECT_EQ(glyph_of(' '), blank);
}

// Every character the font draws has one code, and names it back for the picture in words:
// code page 437's where that has the character, the font's own for the Hungarian letters and the
// en dash it lacks; none for what the font shows only as a box.
TEST(Font, CodesOfTheCharactersItDraws) {
    for (const char32_t c : std::u32string_view(U"AZaz09 !~áéíóúöüÉÖÜÁÍÓÚŐŰőű–")) {
        const int code = font::code_of(c);
        ASSERT_GE(code, 0) << std::uint32_t(c);
        EXPECT_EQ(font::character_of(static_cast<unsigned char>(code)), c);
        EXPECT_NE(glyph_of(static_cast<unsigned char>(code)), glyph_of(0x01)) << std::uint32_t(c);
    }
    EXPECT_EQ(font::code_of(U'é'), 0x82);
    EXPECT_EQ(font::code_of(U'Ő'), 0x14);
    for (const char32_t c : {U'½', U'☺', U'€', U'\t', U'Ŝ', U'—'}) EXPECT_EQ(font::code_of(c), -1) << std::uint32_t(c);
}

TEST(Font, AnyOtherCodeIsAVisibleBox) {
    const Glyph box = glyph_of(0x01);
    EXPECT_EQ(box, (Glyph{0x7C, 0x44, 0x44, 0x44, 0x44, 0x44, 0x7C, 0x00}));
    for (const int code : {0x00, 0x0F, 0x19, 0x1F, 0x7F, 0x80, 0x84, 0xB0, 0xE3, 0xFF})
        EXPECT_EQ(glyph_of(code), box) << code;
}

}  // namespace
