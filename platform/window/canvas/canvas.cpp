// The window in a web page: the picture on a canvas in the page, keys from the page. The program
// runs on the page's thread, so the picture reaches the canvas only when the program waits for a
// key (or ends), which is when the page gets to show it.
// Cannot: show a picture while the program draws between two waits, or close the page's window.
// Needs: emscripten with Asyncify, and the page's calls (platform/web/page.h).
#include <emscripten.h>

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/cp437.h"
#include "platform/graph/core.h"
#include "platform/graph/font.h"
#include "platform/graph/graph.h"
#include "platform/graph/keys.h"
#include "platform/host.h"
#include "platform/utf8.h"
#include "platform/web/page.h"

// The CP437 byte of a typed character for the page, -1 when code page 437 has none.
extern "C" EMSCRIPTEN_KEEPALIVE int web_cp437_byte(int code_point) { return cp437::from_unicode(char32_t(code_point)); }

namespace graph {
namespace {

// The picture's generation on the canvas: 0, none yet (InitGraph's clearing makes the first 1).
unsigned long shown_generation = 0;

// A text of the picture (at most 255 characters) in UTF-8, as its glyphs read, for the page.
struct Utf8 {
    explicit Utf8(cp437::Text text) {
        for (char byte : text.bytes().substr(0, 255))
            length += utf8::encode(font::character_of(static_cast<unsigned char>(byte)), bytes + length);
    }
    std::string_view view() const { return {bytes, length}; }
    char bytes[255 * 3 + 1];  // three bytes a character at most, and room for a fourth
    std::size_t length = 0;
};

// The picture's texts in words, for the canvas's text alternative.
void tell_captions() {
    core::Caption captions[core::max_captions];
    for (int i = 0, n = core::captions(captions); i < n; ++i)
        page::caption(Utf8(captions[i].text).view(), captions[i].whole_screen, captions[i].drawn_into);
}

void show() {
    const unsigned long generation = core::generation();
    if (generation == shown_generation) return;
    tell_captions();
    std::uint32_t colours[core::colour_count];
    for (int i = 0; i < core::colour_count; ++i) colours[i] = core::rgb(i);
    page::show_picture(core::pixels(), core::width * core::height, colours, core::colour_count);
    shown_generation = generation;
}

// Every special key's entry fits the room KeysJson gives it.
static_assert([] {
    for (const keys::Special& key : keys::specials) {
        if (key.name.size() > 10 || key.code < 0 || key.code > 255) return false;
    }
    return true;
}());

// The special keys' characters by their names, as the page reads them: {"Enter":[13],"F1":[0,59], …}.
class KeysJson {
public:
    constexpr KeysJson() {
        for (const keys::Special& key : keys::specials) {
            put(length_ == 0 ? "{\"" : ",\"");
            put(key.name);
            put(key.extended ? "\":[0," : "\":[");
            if (key.code >= 100) text_[length_++] = char('0' + key.code / 100);
            if (key.code >= 10) text_[length_++] = char('0' + key.code / 10 % 10);
            text_[length_++] = char('0' + key.code % 10);
            put("]");
        }
        put("}");
    }
    constexpr std::string_view text() const { return {text_, length_}; }

private:
    constexpr void put(std::string_view part) {
        for (char c : part) text_[length_++] = c;
    }
    char text_[std::size(keys::specials) * 24 + 2] = {};  // a name of 10 characters at most, and 3 digits
    std::size_t length_ = 0;
};
constexpr KeysJson keys_json;

}  // namespace

int run_program(void (*main_procedure)()) {
    main_procedure();
    if (core::window_open()) show();
    return 0;
}

void backend::open_window() { page::open_window(core::width, core::height, keys_json.text()); }
void backend::close_window() { page::close_window(); }

void describe(const Description& drawn) { page::describe(drawn, Utf8(drawn.title).view()); }

// The picture as drawn so far is on the canvas before the wait begins.
char backend::read_key() {
    if (core::window_open()) show();
    return char(page::next_key());
}

}  // namespace graph
