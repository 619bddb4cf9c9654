// The run-time system in a web page: the standard streams go to the page, code addresses are
// offsets in the WebAssembly module, and a stop ends the program's run in the page.
// Decimals are read by the browser, whose reader rounds correctly in every engine, rather than
// by the C library's, whose 128-bit arithmetic would be a tenth of the page's program.
// Cannot: fail a write (the page takes every byte), or name an address where the browser's stack
// trace gives none (platform/web/library.js).
// Needs: emscripten, and the page's calls (web/page/page.js).
// The JavaScript of EM_JS is the page's, not C++ to lay out.
// clang-format off
#include <emscripten.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/web/page.h"

// The browser's reader of numbers, on ASCII text.
EM_JS(double, web_number, (const char* text, int length), {
    return Number(String.fromCharCode.apply(null, HEAPU8.subarray(text, text + length)));
});

namespace host {

double nearest_double(std::string_view decimal) { return web_number(decimal.data(), int(decimal.size())); }

bool write_all(int fd, std::string_view text) {
    page::output(fd, text);
    return true;
}

// The offset of the call in the module's code section, as the browser's stack trace gives it
// (platform/web/library.js).
std::uintptr_t code_offset(const void* where) { return reinterpret_cast<std::uintptr_t>(where); }

// Ends the run without exit handlers: the page is told the status through the exception that
// unwinds the program.
void stop(int status) { _exit(status); }

// The page shows standard error next to the program's screen, and keeps it there.
void show_error(std::string_view) {}

}  // namespace host
