// The calls into the page (page.h): each hands its arguments to Module.page, the page's object
// for the run (web/page/page.js).
// The JavaScript of EM_JS is the page's, not C++ to lay out.
// clang-format off
#include "platform/web/page.h"

#include <emscripten.h>

#include "platform/graph/graph.h"

// slice copies the bytes, so the page keeps its own array after the call returns and the C++
// buffer may be reused.
EM_JS(void, web_output, (int fd, const char* data, int length), {
    Module["page"].output(fd, HEAPU8.slice(data, data + length));
});
// The name is decoded as UTF-8. The bytes are copied only when they fit, but their length is
// returned either way, so a first call with size 0 learns the size and a second fills the buffer.
// For example, 300 bytes with size 0 copy nothing and return 300. A falsy answer from the page
// gives -1.
EM_JS(int, web_data, (const char* name, int length, char* out, int size), {
    const bytes = Module["page"].data(new TextDecoder().decode(HEAPU8.subarray(name, name + length)));
    if (!bytes) return -1;
    if (bytes.length <= size) HEAPU8.set(bytes, out);
    return bytes.length;
});
// The page is asked for at most size bytes, so what it returns is written into buffer unchecked.
EM_JS(int, web_take_keys, (unsigned char* buffer, int size), {
    const bytes = Module["page"].takeKeys(size);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});
// EM_ASYNC_JS suspends the WebAssembly code through Asyncify until the page's promise settles.
EM_ASYNC_JS(void, web_wait_for_keys, (), { await Module["page"].keysArrived(); });
EM_ASYNC_JS(int, web_next_key, (), { return await Module["page"].nextKey(); });
EM_JS(void, web_clear_screen, (), { Module["page"].clearScreen(); });
EM_JS(void, web_line_wanted, (), { Module["page"].lineWanted(); });
// The keys text is parsed as JSON, so the page receives an object rather than a string.
EM_JS(void, web_open_window, (int width, int height, const char* keys, int length), {
    Module["page"].openWindow(width, height, JSON.parse(new TextDecoder().decode(HEAPU8.subarray(keys, keys + length))));
});
EM_JS(void, web_close_window, (), { Module["page"].closeWindow(); });
// !! turns the C ints into JavaScript booleans.
EM_JS(void, web_caption, (const char* text, int length, int whole_screen, int drawn_into), {
    Module["page"].caption(new TextDecoder().decode(HEAPU8.subarray(text, text + length)), !!whole_screen, !!drawn_into);
});
// HEAPF64 is indexed in doubles, so a byte address is shifted right by 3. For example, x at byte
// 800 with 5 samples gives elements 100 to 104. The shows number indexes the name list, so 0 is
// points and 3 is axes.
EM_JS(void, web_describe, (const char* name, int name_length, const char* title, int title_length, int panel, int panels,
                          int shows, double from, double to, double step, double lowest, double highest,
                          const double* x, const double* y, int samples), {
    const text = (at, length) => new TextDecoder().decode(HEAPU8.subarray(at, at + length));
    const numbers = (at) => HEAPF64.slice(at >> 3, (at >> 3) + samples);
    Module["page"].describe({ name: text(name, name_length), title: text(title, title_length), panel, panels,
                              shows: ["points", "polyline", "bars", "axes"][shows], from, to, step, lowest, highest,
                              x: numbers(x), y: numbers(y) });
});
// The pixels go as a view into the module's memory, while the palette is copied. Its byte address
// is shifted right by 2 to index 32-bit words.
EM_JS(void, web_show_picture, (const std::uint8_t* pixels, int size, const std::uint32_t* colours, int count), {
    Module["page"].showPicture(HEAPU8.subarray(pixels, pixels + size), HEAPU32.slice(colours >> 2, (colours >> 2) + count));
});

namespace page {

void output(int fd, std::string_view bytes) { web_output(fd, bytes.data(), int(bytes.size())); }
int data(std::string_view name, char* out, int size) { return web_data(name.data(), int(name.size()), out, size); }
int take_keys(unsigned char* buffer, int size) { return web_take_keys(buffer, size); }
void wait_for_keys() { web_wait_for_keys(); }
int next_key() { return web_next_key(); }
void clear_screen() { web_clear_screen(); }
void line_wanted() { web_line_wanted(); }
void open_window(int width, int height, std::string_view keys) {
    web_open_window(width, height, keys.data(), int(keys.size()));
}
void close_window() { web_close_window(); }
void caption(std::string_view text, bool whole_screen, bool drawn_into) {
    web_caption(text.data(), int(text.size()), whole_screen, drawn_into);
}
// The shows enumeration is passed as its int, which web_describe uses as the index into its list
// of names.
void describe(const graph::Description& d, std::string_view title) {
    web_describe(d.function.data(), int(d.function.size()), title.data(), int(title.size()), d.panel, d.panels,
                 int(d.shows), d.from, d.to, d.step, d.lowest, d.highest, d.x, d.y, d.samples);
}
void show_picture(const std::uint8_t* pixels, int size, const std::uint32_t* colours, int count) {
    web_show_picture(pixels, size, colours, count);
}

}  // namespace page
