// The headless picture to and from PNG files, through libpng's simplified interface.
#include "platform/graph/headless_png.h"

#include <png.h>

#include "platform/graph/core.h"
#include "platform/graph/headless.h"

namespace graph::headless {

bool write_png(const char* path) {
    png_color colours[core::colour_count];
    for (int i = 0; i < core::colour_count; ++i) {
        const std::uint32_t c = core::rgb(i);
        colours[i] = {png_byte(c >> 16), png_byte(c >> 8), png_byte(c)};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = core::colour_count;
    return png_image_write_to_file(&image, path, 0, core::pixels(), width, colours) != 0;
}

std::vector<std::uint8_t> read_png(const char* path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return {};
    if (image.width != width || image.height != height) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb_bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb_bytes.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> colours(width * height);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::uint32_t c = std::uint32_t(rgb_bytes[3 * i]) << 16 | rgb_bytes[3 * i + 1] << 8 | rgb_bytes[3 * i + 2];
        int number = 0;
        while (number < core::colour_count && core::rgb(number) != c) ++number;
        if (number == core::colour_count) return {};
        colours[i] = std::uint8_t(number);
    }
    return colours;
}

}  // namespace graph::headless
