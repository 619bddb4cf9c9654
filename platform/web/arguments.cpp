// The program's arguments in a web page: those callMain passes in argv, or, where the page calls
// main itself, the list it gave the module as its "arguments" (none when it gave none).
// Cannot: read a file it names unless the page has put it into the module's file system.
// Needs: emscripten, and a browser's TextEncoder.
// The JavaScript of EM_JS is the page's, not C++ to lay out.
// clang-format off
#include <emscripten.h>

#include "platform/host.h"

// The page's list as UTF-8, each argument ended by a zero byte: copied to out where it fits in
// size bytes; its size either way. Only a list the page set counts: a debugging build of the
// module guards the unset field with a getter that fails. (No backslash escape in this text: the
// linker's metadata carries it as JSON, where \0 is none.)
EM_JS(int, web_arguments, (char* out, int size), {
    const field = Object.getOwnPropertyDescriptor(Module, "arguments");
    const list = field && Array.isArray(field.value) ? field.value : [];
    const bytes = new TextEncoder().encode(list.map(argument => String(argument) + String.fromCharCode(0)).join(""));
    if (bytes.length <= size) HEAPU8.set(bytes, out);
    return bytes.length;
});

namespace host {

std::vector<std::string> arguments(int argc, char** argv) {
    if (argc > 0) return {argv + 1, argv + argc};
    std::string all(std::size_t(web_arguments(nullptr, 0)), '\0');
    web_arguments(all.data(), int(all.size()));
    std::vector<std::string> list;
    for (std::size_t start = 0, end; start < all.size(); start = end + 1) {
        end = all.find('\0', start);
        list.emplace_back(all, start, end - start);
    }
    return list;
}

}  // namespace host
