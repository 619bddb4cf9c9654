// Every call the program makes into the page that runs it, one line each. The page gives them as
// Module.page: web/page/program-run.js the run's, and the screen the page has
// (web/page/text-screen.js or web/page/picture-screen.js) its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace graph {
struct Description;  // platform/graph/graph.h
}

namespace page {

// Bytes written to standard output (fd 1) or standard error (fd 2).
void output(int fd, std::string_view bytes);
// The data the page holds under name (UTF-8 bytes): copied to out where they fit in size bytes;
// their size either way, or -1 when the page holds none of that name.
int data(std::string_view name, char* out, int size);
// Moves up to size bytes of the next key the page holds into buffer; returns how many.
int take_keys(unsigned char* buffer, int size);
// The program waits for a key: returns once the page holds one; the program sleeps meanwhile.
void wait_for_keys();
// The next key's character for the window, once the page has one.
int next_key();
// The text screen empties and its cursor goes home.
void clear_screen();
// The program reads a line typed as an answer: the page offers its answer field.
void line_wanted();
// The window opens: the picture's size, and the special keys' characters ({"F1":[0,59], …}).
void open_window(int width, int height, std::string_view keys_json);
// The window closes (the page follows at the next wait).
void close_window();
// A text drawn on the picture coming next (UTF-8): a title or not, its panel drawn into or not.
void caption(std::string_view text, bool whole_screen, bool drawn_into);
// What the program has just drawn into a panel, in words (its title given here in UTF-8).
void describe(const graph::Description& drawn, std::string_view title);
// The picture: size colour numbers, and the palette's count colours as 0xRRGGBB.
void show_picture(const std::uint8_t* pixels, int size, const std::uint32_t* colours, int count);

}  // namespace page
