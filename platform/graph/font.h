// The default 8 × 8 font, indexed by CP437 code. At nine control positions, which no text of that
// code page writes, it has glyphs of its own for what Hungarian titles need and CP437 lacks: Á Í Ó
// Ú Ő Ű ő ű and the en dash (0x10 to 0x18).
#pragma once

#include <cstdint>

namespace graph::font {

constexpr int size = 8;  // every glyph is size × size pixels

// The glyph of a CP437 code: eight rows from the top, the leftmost column in the highest bit.
// Codes the font does not draw give a box, so that a missing letter is seen, not skipped.
const std::uint8_t* glyph(unsigned char code);

// The code whose glyph draws a character (a Unicode code point), or -1 when the font has none.
int code_of(char32_t character);

// The character a code draws, for the picture in words.
char32_t character_of(unsigned char code);

}  // namespace graph::font
