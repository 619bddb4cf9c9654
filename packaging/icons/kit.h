// What the programs' icons are drawn with: the measures of an icon of N × N pixels, strokes and
// text of those measures, the rounded square every icon stands on, and the figures that more than
// one program's drawing takes (a table's axes, a system in brackets, a chain of parabolas). Each
// program's drawing is its folder's icon.cpp, which defines draw (make_icons draws it).
#pragma once

#include <algorithm>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "plotting/plot_area.h"
#include "plotting/table.h"

namespace icons {

using graph::Word;
using plotting::PlotArea;
using plotting::Real;
using plotting::TFUGGVENYTABLA;

// The colour numbers the icons use; magenta is left out of every drawing, as the see-through one.
inline constexpr Word black = 0, magenta = 5, light_grey = 7, dark_grey = 8, light_green = 10, light_cyan = 11,
                      light_red = 12, yellow = 14, white = 15;
inline constexpr int smallest = 16, largest = 480;  // the sizes that fit the picture and leave room to draw

// A rectangle of absolute pixels, corners included.
struct Box {
    int x1, y1, x2, y2;
    int columns() const { return x2 - x1 + 1; }
    int rows() const { return y2 - y1 + 1; }
    Box inset(int by) const { return {x1 + by, y1 + by, x2 - by, y2 - by}; }
};

// The measures of an icon of N × N pixels: a small margin around the rounded square, its corner
// radius, and the width of its strokes, one pixel up to 64 and growing with the size beyond.
struct Icon {
    int n;
    Box square() const { return Box{0, 0, n - 1, n - 1}.inset(n / 32); }
    int radius() const { return std::max(2, n / 8); }
    int stroke() const { return std::max(1, n / 64); }
    Box inside() const { return square().inset(std::max(2, n / 10)); }  // where the picture goes
    int text_scale() const { return n / 64; }                           // 0: no text at this size
};

// The program's drawing, on a picture cleared to the see-through colour (its folder's icon.cpp).
void draw(const Icon& icon);

// Figures of the graphics library, drawn with a stroke
void dot(int x, int y, int stroke, Word colour);              // a square dot of the stroke's width centred on (x, y)
void thick_line(int x1, int y1, int x2, int y2, int stroke);  // a line drawn with a square pen
void scaled_text(int x, int y, cp437::Text text, int scale, Word colour);  // each glyph pixel a scale × scale square
int scaled_text_width(cp437::Text text, int scale);

// The icon's ground: the rounded square filled black, with an outline of the stroke's width.
void rounded_square(const Icon& icon, Word outline);

// A function as a plotting program's stage samples it, its table filled as the program fills it,
// and the table mapped as a panel maps it into a box (the viewport): the first sample on column
// 0, MAXY on row 0. The axes through the origin, white, with the icon's stroke.
struct Stage {
    const plotting::TEGYVALTOZOSFV& function;
    Real step;
};
extern const Stage sine, square_root, constant;
const TFUGGVENYTABLA& sampled(const Stage& stage);
PlotArea mapped(const TFUGGVENYTABLA& T, const Box& b);
void axes(const PlotArea& P, const Box& b, int stroke);

// The console programs' ground: the rounded square in the console's grey, "Ax=b" at its foot
// where there is room, the brackets above it; gives the box inside the brackets.
Box system_in_brackets(const Icon& icon);

// A fitting program's five points and its chain of parabolas a·x² + b·x + c through them, with
// the coefficients the program finds, each over the interval [from, to]; drawn in brackets.
struct Parabola {
    Real from, to, a, b, c;
    Real at(Real x) const { return (a * x + b) * x + c; }
};
struct Chain {
    Real points[5][2];
    Parabola pieces[4];
    int count;
    Real low, high;  // the chain's y-range
};
void chain_in_brackets(const Icon& icon, const Chain& chain, Word curve, Word points);

}  // namespace icons
