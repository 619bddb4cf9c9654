// The web backend: the picture on a canvas in the page, keys from the page. The program runs on
// the page's thread; the picture reaches the canvas when the program waits for a key (or ends),
// which is when the page gets to show it.
#include <emscripten.h>

#include <cstdint>

#include "platform/cp437.h"
#include "platform/graph/core.h"
#include "platform/graph/graph.h"

// The picture, width × height colour numbers, and the 16 colours as 0xRRGGBB.
EM_JS(void, web_show_picture, (const std::uint8_t* pixels, const std::uint32_t* colours), {
    Module["page"].showPicture(HEAPU8.subarray(pixels, pixels + 640 * 480), HEAPU32.slice(colours >> 2, (colours >> 2) + 16));
});
EM_JS(void, web_open_window, (), { Module["page"].openWindow(); });
EM_JS(void, web_close_window, (), { Module["page"].closeWindow(); });

// The next key's character; waits until the page has one.
EM_ASYNC_JS(int, web_next_key, (), { return await Module["page"].nextKey(); });

// The CP437 byte of a typed character for the page, -1 when code page 437 has none.
extern "C" EMSCRIPTEN_KEEPALIVE int web_cp437_byte(int code_point) { return cp437::from_unicode(char32_t(code_point)); }

namespace graph {
namespace {

bool window_open = false;
unsigned long shown_generation = 0;  // the picture's generation on the canvas
bool anything_shown = false;

void show() {
    const unsigned long generation = core::generation();
    if (anything_shown && generation == shown_generation) return;
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = core::rgb(i);
    web_show_picture(core::pixels(), colours);
    shown_generation = generation;
    anything_shown = true;
}

}  // namespace

int run_program(void (*main_procedure)()) {
    main_procedure();
    if (window_open) show();
    return 0;
}

void InitGraph(Integer& driver, Integer& mode, std::string_view) {
    driver = 9;  // VGA
    mode = 2;    // its 640 × 480 mode
    core::reset();
    if (!window_open) web_open_window();
    window_open = true;
}

void CloseGraph() {
    if (window_open) web_close_window();
    window_open = false;
}

}  // namespace graph

namespace wincrt {

// The picture as drawn so far is on the canvas before the wait begins.
char ReadKey() {
    if (graph::window_open) graph::show();
    return char(web_next_key());
}

}  // namespace wincrt
