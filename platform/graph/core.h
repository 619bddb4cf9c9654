// Inside the graphics library: the picture and drawing state that every window shares. The
// calls of graph.h live in core.cpp, InitGraph, CloseGraph and ReadKey among them; the window adds
// run_program and what opening, closing and waiting do to it (platform/host.h).
#pragma once

#include <cstdint>

#include "platform/cp437.h"

namespace graph::core {

constexpr int width = 640;        // columns of the picture
constexpr int height = 480;       // rows of the picture
constexpr int colour_count = 16;  // the colour numbers 0..15

std::uint32_t rgb(int colour);  // 0xRRGGBB of colour number 0..15

// Whether the window is open: from InitGraph to CloseGraph. The program's thread only.
bool window_open();

// The picture for the program's own thread (the thread that draws).
const std::uint8_t* pixels();

// The picture for another thread: copies it (width × height bytes) under the picture's lock and
// returns its generation, a number that grows with every drawing call.
unsigned long snapshot(std::uint8_t* out);
unsigned long generation();

// The picture in words, for a text alternative: the texts drawn since the screen was last
// cleared (a title, panel labels), each with whether it was drawn with the whole screen as
// viewport, and whether a figure has since been drawn from a viewport whose top-left corner lies
// in the one the text was drawn in (a panel drawn into). The first max_captions texts are kept.
struct Caption {
    cp437::Text text;  // valid until the next drawing call
    bool whole_screen;
    bool drawn_into;
};
constexpr int max_captions = 16;
int captions(Caption* out);  // fills out[0 .. result), at most max_captions

// The backend's hook, called after every drawing call, outside the picture's lock.
void on_change(void (*hook)());

// Whether the program runs with no window (headless.h's run), whatever window the target has:
// InitGraph and CloseGraph then leave the window alone, and ReadKey takes windowless_key().
bool windowless();
char windowless_key();

}  // namespace graph::core
