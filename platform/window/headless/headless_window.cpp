// The headless window: no window at all, for the tests, the pictures of the programs and the
// template target. Its calls are those of drawing with no window (headless.cpp), whether the
// program runs through run_program or the test draws and waits itself. It is also the plainest
// window, to start a new kind from: copy this folder to platform/window/<kind>/, make each call
// below do what the new window can (platform/host.h says what each must do), and name the kind in
// PLATFORM_WINDOW or as a system's OWN_WINDOW (docs/adding.md, "Adding a target").
// Cannot: show the picture or read a key typed.
// Needs: nothing beyond the drawing core.
#include "platform/graph/core.h"
#include "platform/graph/headless.h"
#include "platform/host.h"

namespace graph {

int run_program(void (*main_procedure)()) { return headless::run(main_procedure); }

// No window to open or close; the keys are the script's.
void backend::open_window() {}
void backend::close_window() {}
char backend::read_key() { return core::windowless_key(); }

// The picture's words are kept for the tests to read.
void describe(const Description& drawn) { headless::keep(drawn); }

}  // namespace graph
