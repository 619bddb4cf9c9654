// The headless picture in PNG files, for the golden screens and the README's pictures.
#pragma once

#include <cstdint>
#include <vector>

namespace graph::headless {

// PNG files of the picture (8-bit, the 16 colours as its palette). read_png gives the colour
// numbers of a picture of this size whose every pixel is one of the 16 colours, or nothing.
bool write_png(const char* path);
std::vector<std::uint8_t> read_png(const char* path);

}  // namespace graph::headless
