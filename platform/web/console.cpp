// The console in a web page: a terminal in the page shows the bytes written, and its keys come
// as a terminal sends them. A wait for a key suspends the program until the page has one.
// Cannot: clear anything but the page's own screen, or end a wait without a key from the page.
// Needs: emscripten with Asyncify, and the page's calls (web/page/page.js).
#include "platform/host.h"
#include "platform/web/page.h"

namespace host {

bool open_console() { return true; }

bool clear_screen() {
    page::clear_screen();
    return true;
}

// The page's text screen, and its handout, are 80 columns wide.
int screen_width() { return 80; }

// Each wait takes one key from the page, whole (a key's bytes reach the page together, so none
// is waited for without wait): the page counts the program's waits by them.
int read_input(unsigned char* buffer, std::size_t size, bool wait) {
    if (!wait) return -1;
    page::wait_for_keys();
    const int got = page::take_keys(buffer, int(size));
    return got > 0 ? got : -1;
}

// The page shows its answer field for the line.
void line_wanted() { page::line_wanted(); }

}  // namespace host
