// Drawing with no window: keys from a script, the picture kept in memory, on the calling thread.
// The headless window is this and nothing else (platform/window/headless/); on any other target, a
// program runs so to write its pictures to files, and the tests run so to read them.
// Cannot: show the picture or read a key typed (once the script is used up, every wait ends at
// once with Enter). The picture's descriptions are kept for the tests to read.
// Needs: nothing beyond the drawing core.
#include "platform/graph/headless.h"

#include <string>
#include <vector>

#include "platform/graph/core.h"

namespace graph {
namespace {

bool running = false;      // from the start of run on: no window from then on
std::string script;        // the keys still to come
std::size_t next_key = 0;  // index into script
int waits = 0;             // ReadKey calls so far
void (*wait_hook)(int) = nullptr;
std::vector<headless::Described> described;  // since the reset, for the tests to read

}  // namespace

bool core::windowless() { return running; }

char core::windowless_key() {
    ++waits;
    if (wait_hook) wait_hook(waits);
    if (next_key == script.size()) return 13;
    return script[next_key++];
}

namespace headless {

int run(void (*main_procedure)()) {
    running = true;
    main_procedure();
    return 0;
}

void keep(const Description& d) {
    described.push_back({std::string(d.function),
                         std::string(d.title.bytes()),
                         d.panel,
                         d.panels,
                         d.shows,
                         d.from,
                         d.to,
                         d.step,
                         d.lowest,
                         d.highest,
                         {d.x, d.x + d.samples},
                         {d.y, d.y + d.samples}});
}

void queue_keys(std::string_view keys) { script.append(keys); }
void on_wait(void (*hook)(int)) { wait_hook = hook; }
int wait_count() { return waits; }

void reset() {
    script.clear();
    next_key = 0;
    waits = 0;
    wait_hook = nullptr;
    described.clear();
}

const std::vector<Described>& descriptions() { return described; }

const std::uint8_t* framebuffer() { return core::pixels(); }
std::uint8_t pixel(int x, int y) { return core::pixels()[y * width + x]; }

}  // namespace headless
}  // namespace graph
