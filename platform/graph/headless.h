// The graphics library without a window, for tests and for pictures of the programs: the same
// calls as graph.h, keys taken from a script, and the picture readable at any time (and in PNG
// files through headless_png.h). Every target has it; the headless window is nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/core.h"
#include "platform/graph/graph.h"

namespace graph::headless {

// The picture's size and palette (0xRRGGBB of colour number 0..15), as the core has them.
using core::height;
using core::rgb;
using core::width;

// Runs the main procedure on the calling thread with no window, whatever window the target has,
// and returns 0: InitGraph and CloseGraph open and close none, and every wait is one of those
// below. The headless window's run_program is this; another target's program calls it to write
// its pictures to files without a display.
int run(void (*main_procedure)());

// Keys: each byte of keys is one character that ReadKey returns, in order (a special key is
// written as its two characters, "\0H" for Up). Once the script is used up, every further wait
// ends at once with 13, as if Enter had been pressed, so a program always runs to its end.
void queue_keys(std::string_view keys);

// Waits: each call of ReadKey is one wait, numbered from 1. The hook runs at its start, before
// the key is taken, on the program's thread; it may read the picture or write it to a file.
void on_wait(void (*hook)(int wait_number));
int wait_count();  // the waits so far

// Forgets the key script, the wait count, the hook and the descriptions (one test must not leak
// into the next).
void reset();

// The picture in words: each description the program gave since the reset, in order, copied.
struct Described {
    std::string function;  // UTF-8
    std::string title;     // CP437, as drawn
    int panel;
    int panels;
    Shows shows;
    double from, to, step, lowest, highest;
    std::vector<double> x, y;
};
const std::vector<Described>& descriptions();
void keep(const Description& drawn);  // the headless window's describe

// The picture: width × height colour numbers 0..15, row by row from the top left.
const std::uint8_t* framebuffer();
std::uint8_t pixel(int x, int y);  // the colour number at absolute column x, row y

}  // namespace graph::headless
