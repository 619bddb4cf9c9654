// The headless picture to and from PNG files, through libpng's simplified interface, which
// writes no time or text chunks: the same picture always gives the same bytes.
#include "platform/graph/headless_png.h"

#include <png.h>

#include <string>

#include "platform/graph/core.h"
#include "platform/graph/headless.h"

namespace graph::headless {
namespace {

bool inside_picture(const Area& a) {
    return a.x >= 0 && a.y >= 0 && a.columns > 0 && a.rows > 0 && a.columns <= width - a.x && a.rows <= height - a.y;
}

bool is_colour_number(int n) { return n >= 0 && n < core::colour_count; }

// The colour number of an RGBA pixel: a palette colour, opaque, or see_through where it is fully
// transparent; -1 for anything else.
int colour_number(const png_byte* rgba, int see_through) {
    if (rgba[3] == 0) return see_through;
    if (rgba[3] != 255) return -1;
    const std::uint32_t c = std::uint32_t(rgba[0]) << 16 | rgba[1] << 8 | rgba[2];
    for (int number = 0; number < core::colour_count; ++number)
        if (core::rgb(number) == c) return number;
    return -1;
}

}  // namespace

namespace {

// The picture's area as libpng's simplified interface takes it: the image, and the palette as
// RGBA entries, the see-through one with alpha 0; without one, as RGB, so that an opaque picture
// is written as it always was.
struct Encoding {
    png_image image{};
    png_byte colours[core::colour_count * 4];
    const std::uint8_t* first;
};

Encoding encoding(Area area, int see_through) {
    Encoding e;
    const bool with_alpha = is_colour_number(see_through);
    const int channels = with_alpha ? 4 : 3;
    for (int i = 0; i < core::colour_count; ++i) {
        const std::uint32_t c = core::rgb(i);
        png_byte* entry = e.colours + i * channels;
        entry[0] = png_byte(c >> 16), entry[1] = png_byte(c >> 8), entry[2] = png_byte(c);
        if (with_alpha) entry[3] = i == see_through ? 0 : 255;
    }
    e.image.version = PNG_IMAGE_VERSION;
    e.image.width = area.columns;
    e.image.height = area.rows;
    e.image.format = with_alpha ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
    e.image.colormap_entries = core::colour_count;
    e.first = core::pixels() + area.y * width + area.x;
    return e;
}

}  // namespace

bool write_png(const char* path, Area area, int see_through) {
    if (!inside_picture(area)) return false;
    Encoding e = encoding(area, see_through);
    return png_image_write_to_file(&e.image, path, 0, e.first, width, e.colours) != 0;
}

std::string png_bytes(Area area, int see_through) {
    if (!inside_picture(area)) return {};
    Encoding e = encoding(area, see_through);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(e.image, size, 0, e.first, width, e.colours)) return {};
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&e.image, bytes.data(), &size, 0, e.first, width, e.colours)) return {};
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> read_png(const char* path, Area size, int see_through) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return {};
    if (int(image.width) != size.columns || int(image.height) != size.rows) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> colours(std::size_t(size.columns) * size.rows);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int number = colour_number(&rgba[4 * i], see_through);
        if (!is_colour_number(number)) return {};
        colours[i] = std::uint8_t(number);
    }
    return colours;
}

}  // namespace graph::headless
