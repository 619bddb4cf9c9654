// The picture in PNG files, for the golden screens, the README's pictures, the programs' icons
// and the pictures the programs write when asked (--png).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graph/core.h"

namespace graph::headless {

// A rectangle of the picture: its top-left corner and its size in pixels.
struct Area {
    int x = 0, y = 0;
    int columns = core::width, rows = core::height;
};
constexpr int opaque = -1;  // no colour number is see-through

// PNG files of the picture or of an area of it (the 16 colours as its palette); with a colour
// number 0..15 as see_through, that colour's pixels are fully transparent. An area not wholly
// inside the picture writes nothing and gives false.
bool write_png(const char* path, Area area = {}, int see_through = opaque);

// The same file's bytes, for the system to write where it can (platform/host.h); empty where the
// area is not wholly inside the picture.
std::string png_bytes(Area area = {}, int see_through = opaque);

// The colour numbers of a PNG file of the area's size whose every pixel is one of the 16 colours
// (or, with see_through, fully transparent, read as that colour number), or nothing.
std::vector<std::uint8_t> read_png(const char* path, Area size = {}, int see_through = opaque);

}  // namespace graph::headless
