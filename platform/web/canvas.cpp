// The window in a web page: the picture on a canvas in the page, keys from the page. The program
// runs on the page's thread, so the picture reaches the canvas only when the program waits for a
// key (or ends), which is when the page gets to show it.
// Cannot: show a picture while the program draws between two waits, or close the page's window.
// Needs: emscripten with Asyncify, and the page's calls (web/page.js).
#include <emscripten.h>

#include <cstdint>

#include "platform/cp437.h"
#include "platform/graph/core.h"
#include "platform/graph/graph.h"
#include "platform/host.h"

// The picture (size colour numbers) and the palette (count colours as 0xRRGGBB).
EM_JS(void, web_show_picture, (const std::uint8_t* pixels, int size, const std::uint32_t* colours, int count), {
    Module["page"].showPicture(HEAPU8.subarray(pixels, pixels + size), HEAPU32.slice(colours >> 2, (colours >> 2) + count));
});
// One text drawn on the picture (UTF-8), told to the page before the picture it belongs to:
// whether it is a title, and whether its panel has been drawn into.
EM_JS(void, web_caption, (const char* text, int length, int whole_screen, int drawn_into), {
    Module["page"].caption(new TextDecoder().decode(HEAPU8.subarray(text, text + length)), !!whole_screen, !!drawn_into);
});
EM_JS(void, web_open_window, (), { Module["page"].openWindow(); });
EM_JS(void, web_close_window, (), { Module["page"].closeWindow(); });

// The next key's character; waits until the page has one.
EM_ASYNC_JS(int, web_next_key, (), { return await Module["page"].nextKey(); });

// The CP437 byte of a typed character for the page, -1 when code page 437 has none.
extern "C" EMSCRIPTEN_KEEPALIVE int web_cp437_byte(int code_point) { return cp437::from_unicode(char32_t(code_point)); }

namespace graph {
namespace {

// The picture's generation on the canvas: 0, none yet (InitGraph's clearing makes the first 1).
unsigned long shown_generation = 0;

// The picture's texts in words, for the canvas's text alternative.
void tell_captions() {
    core::Caption captions[core::max_captions];
    for (int i = 0, n = core::captions(captions); i < n; ++i) {
        char utf8[255 * 3 + 1];  // three bytes a character at most, and room for to_utf8's fourth
        std::size_t length = 0;
        for (char byte : captions[i].text) length += cp437::to_utf8(static_cast<unsigned char>(byte), utf8 + length);
        web_caption(utf8, int(length), captions[i].whole_screen, captions[i].drawn_into);
    }
}

void show() {
    const unsigned long generation = core::generation();
    if (generation == shown_generation) return;
    tell_captions();
    std::uint32_t colours[core::colour_count];
    for (int i = 0; i < core::colour_count; ++i) colours[i] = core::rgb(i);
    web_show_picture(core::pixels(), core::width * core::height, colours, core::colour_count);
    shown_generation = generation;
}

}  // namespace

int run_program(void (*main_procedure)()) {
    main_procedure();
    if (core::window_open()) show();
    return 0;
}

void backend::open_window() { web_open_window(); }
void backend::close_window() { web_close_window(); }

}  // namespace graph

namespace wincrt {

// The picture as drawn so far is on the canvas before the wait begins.
char ReadKey() {
    if (graph::core::window_open()) graph::show();
    return char(web_next_key());
}

}  // namespace wincrt
