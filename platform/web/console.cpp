// The console in a web page: a terminal in the page shows the bytes written, and its keys come
// as a terminal sends them. A wait for a key suspends the program until the page has one.
// Cannot: clear anything but the page's own screen, or end a wait without a key from the page.
// Needs: emscripten with Asyncify, and the page's calls (web/page.js).
#include <emscripten.h>

#include <cstring>

#include "platform/host.h"

// Copies up to size of the keys the page holds into buffer; returns how many.
EM_JS(int, web_take_keys, (unsigned char* buffer, int size), {
    const bytes = Module["page"].takeKeys(size);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

// Returns once the page holds a key.
EM_ASYNC_JS(void, web_wait_for_keys, (), { await Module["page"].keysArrived(); });

EM_JS(void, web_clear_screen, (), { Module["page"].clearScreen(); });

namespace host {

bool open_console() { return true; }

bool clear_screen() {
    web_clear_screen();
    return true;
}

// A key's bytes reach the page together, so nothing is waited for without wait.
int read_input(unsigned char* buffer, std::size_t size, bool wait) {
    int got = web_take_keys(buffer, int(size));
    if (got == 0 && wait) {
        web_wait_for_keys();
        got = web_take_keys(buffer, int(size));
    }
    return got > 0 ? got : -1;
}

}  // namespace host
