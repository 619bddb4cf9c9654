// make_icons: a program's desktop icon in the sizes asked for, drawn by the graphics library on
// its headless picture and written as PNG files of the hicolor icon theme:
//     make_icons FOLDER PROGRAM SIZE...   writes   FOLDER/hicolor/<N>x<N>/apps/numteach-PROGRAM.png
// Each size is drawn anew into the picture's top-left N × N pixels, so that every line stays one
// pixel sharp; a rounded square in the programs' black, the corners outside it see-through.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/font.h"
#include "platform/graph/graph.h"
#include "platform/graph/headless_png.h"
#include "plotting/plot_area.h"
#include "plotting/screen.h"
#include "plotting/table.h"
#include "programs/quadplot/settings.h"
#include "programs/quadsketch/settings.h"

namespace {

using namespace graph;
using plotting::PlotArea;
using plotting::Real;
using plotting::TFUGGVENYTABLA;

// The colour numbers the icons use; magenta is left out of every drawing, as the see-through one.
constexpr Word black = 0, magenta = 5, light_grey = 7, dark_grey = 8, light_green = 10, light_cyan = 11,
               light_red = 12, yellow = 14, white = 15;
constexpr int smallest = 16, largest = 480;  // the sizes that fit the picture and leave room to draw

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
    int text_scale() const { return n / 64; }  // 0: no text at this size
};

// ---- Figures of the graphics library, drawn with a stroke ----

// A square dot of the stroke's width centred on (x, y).
void dot(int x, int y, int stroke, Word colour) {
    SetFillStyle(1, colour);
    Bar(x - (stroke - 1) / 2, y - (stroke - 1) / 2, x + stroke / 2, y + stroke / 2);
}

// A line drawn stroke × stroke times, each copy shifted by one pixel: a square pen.
void thick_line(int x1, int y1, int x2, int y2, int stroke) {
    for (int dy = -(stroke - 1) / 2; dy <= stroke / 2; ++dy)
        for (int dx = -(stroke - 1) / 2; dx <= stroke / 2; ++dx) Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

// Text in the graphics font, every pixel of a glyph a scale × scale square; (x, y) is the top
// left corner.
void scaled_text(int x, int y, cp437::Text text, int scale, Word colour) {
    SetFillStyle(1, colour);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t* glyph = font::glyph(std::uint8_t(text.bytes()[i]));
        for (int row = 0; row < font::size; ++row) {
            for (int column = 0; column < font::size; ++column) {
                if (!(glyph[row] & (0x80 >> column))) continue;
                const int left = x + (int(i) * font::size + column) * scale, top = y + row * scale;
                Bar(left, top, left + scale - 1, top + scale - 1);
            }
        }
    }
}

int scaled_text_width(cp437::Text text, int scale) { return int(text.size()) * font::size * scale; }

// ---- The rounded square ----

// The pixels a row of a rounded square of this side leaves out at either end: none but in the
// corners, where a pixel's centre must lie within the corner's quarter circle.
int corner_inset(int row, int side, int radius) {
    if (row < 0 || row >= side) return side;  // outside: every pixel left out
    const int from_edge = std::min(row, side - 1 - row);
    if (from_edge >= radius) return 0;
    const double dy = radius - from_edge - 0.5;
    return std::max(0, int(std::ceil(radius - std::sqrt(double(radius) * radius - dy * dy) - 0.5)));
}

// The rounded square's outline, one pixel wide: in each row the pixels next to one outside it,
// on the left and mirrored on the right (the top and bottom rows whole).
void rounded_outline(const Box& b, int radius) {
    const int side = b.columns();
    for (int y = 0; y < side; ++y) {
        const int first = corner_inset(y, side, radius);
        const int neighbour = std::max(corner_inset(y - 1, side, radius), corner_inset(y + 1, side, radius));
        const int last = std::min(std::max(first, neighbour - 1), side - 1 - first);
        Line(b.x1 + first, b.y1 + y, b.x1 + last, b.y1 + y);
        Line(b.x2 - last, b.y1 + y, b.x2 - first, b.y1 + y);
    }
}

// The icon's ground: the rounded square filled black, with an outline of the stroke's width.
void rounded_square(const Icon& icon, Word outline) {
    const Box b = icon.square();
    SetFillStyle(1, black);
    for (int y = 0; y < b.rows(); ++y) {
        const int cut = corner_inset(y, b.rows(), icon.radius());
        Bar(b.x1 + cut, b.y1 + y, b.x2 - cut, b.y1 + y);
    }
    SetColor(outline);
    for (int k = 0; k < icon.stroke(); ++k) rounded_outline(b.inset(k), icon.radius() - k);
}

// ---- The plotting programs: their tables, mapped as their panels map them ----

// A function as a stage samples it: its descriptor and the stage's step.
struct Stage {
    const plotting::TEGYVALTOZOSFV& function;
    Real step;
};
const Stage sine = {plotting::SINFV, 0.1}, square_root = {plotting::GYOKFV, 1}, constant = {plotting::KONSFV, 1};

// The stage's table, filled as the program fills it.
const TFUGGVENYTABLA& sampled(const Stage& stage) {
    plotting::FELTOLT(stage.function, stage.step, plotting::FT);
    return plotting::FT;
}

// The table's abscissa range scaled to the box's width and its y-range to its height, in the
// box's own coordinates (the box is the viewport): the first sample on column 0, MAXY on row 0.
PlotArea mapped(const TFUGGVENYTABLA& T, const Box& b) {
    PlotArea P;
    P.SZEL = b.columns();
    P.MAG = b.rows() - 1;
    P.NX = (b.columns() - 1) / (T.X[T.N] - T.X[1]);
    P.NY = P.MAG / (T.MAXY - T.MINY);
    P.O0 = rt::trunc(-T.X[1] * P.NX);
    P.S0 = rt::trunc(T.MINY * P.NY + P.MAG);
    return P;
}

// The white axes through the origin, as the program draws them, with the icon's stroke.
void axes(const PlotArea& P, const Box& b, int stroke) {
    SetColor(white);
    thick_line(0, P.S0, b.columns() - 1, P.S0, stroke);
    thick_line(P.O0, 0, P.O0, b.rows() - 1, stroke);
}

// The three plot styles of the sine's panels in one: its bars (each as wide as the program makes
// them for this many columns), the polyline over them and the samples' points on top.
void sine_panel(const Icon& icon, const Box& b) {
    const plotting::Settings& colours = quadplot_settings;
    const TFUGGVENYTABLA& T = sampled(sine);
    SetViewPort(b.x1, b.y1, b.x2, b.y2, true);
    const PlotArea P = mapped(T, b);
    axes(P, b, icon.stroke());
    const int half = b.columns() / T.N / 2;
    SetFillStyle(1, colours.SZIN[3]);
    for (int i = 1; i <= T.N; ++i)
        Bar(P.column(T.X[i]) - half + 1, P.row(T.Y[i]), P.column(T.X[i]) + half - 1, P.S0 - (T.Y[i] < 0 ? -1 : 1));
    SetColor(colours.SZIN[2]);
    for (int i = 2; i <= T.N; ++i)
        thick_line(P.column(T.X[i - 1]), P.row(T.Y[i - 1]), P.column(T.X[i]), P.row(T.Y[i]), icon.stroke());
    // The points of every fourth sample: wider than a pixel, all of them would merge into a band,
    // and below 64 pixels they would hide the polyline.
    if (icon.n < 64) return;
    for (int i = 1; i <= T.N; i += 4) dot(P.column(T.X[i]), P.row(T.Y[i]), icon.stroke() + 2, colours.SZIN[1]);
}

// quadplot: one panel of the sine's stage, its table as bars, polyline and points.
void quadplot(const Icon& icon) {
    rounded_square(icon, white);
    sine_panel(icon, icon.inside());
}

// quadsketch: its screen, four panels in a 2 × 2 grid framed in its colours, the first three
// with the axes of the sine's, the square root's and the constant's tables, the fourth empty.
void quadsketch(const Icon& icon) {
    rounded_square(icon, white);
    const Box in = icon.inside();
    const int gap = std::max(1, icon.n / 24);
    const int w = (in.columns() - gap) / 2, h = (in.rows() - gap) / 2;
    const Stage* stages[] = {&sine, &square_root, &constant};
    for (int k = 0; k < 4; ++k) {
        const int x = in.x1 + (k % 2) * (w + gap), y = in.y1 + (k / 2) * (h + gap);
        const Box panel = {x, y, x + w - 1, y + h - 1};
        SetViewPort(0, 0, icon.n - 1, icon.n - 1, true);
        SetColor(quadsketch_settings.SZIN[k + 1]);
        for (int s = 0; s < icon.stroke(); ++s) Rectangle(panel.x1 + s, panel.y1 + s, panel.x2 - s, panel.y2 - s);
        if (k == 3) continue;
        const Box area = panel.inset(icon.stroke() + std::max(1, icon.n / 32));
        const TFUGGVENYTABLA& T = sampled(*stages[k]);
        SetViewPort(area.x1, area.y1, area.x2, area.y2, true);
        axes(mapped(T, area), area, icon.stroke());
    }
}

// ---- The console programs: a system in brackets, "Ax=b" below it where there is room ----

// Square brackets around the box, their arms an eighth of its height long.
void brackets(const Box& b, int stroke, Word colour) {
    const int arm = std::max(2, b.rows() / 8);
    SetFillStyle(1, colour);
    Bar(b.x1, b.y1, b.x1 + stroke - 1, b.y2);
    Bar(b.x2 - stroke + 1, b.y1, b.x2, b.y2);
    for (int y : {b.y1, b.y2 - stroke + 1}) {
        Bar(b.x1, y, b.x1 + arm - 1, y + stroke - 1);
        Bar(b.x2 - arm + 1, y, b.x2, y + stroke - 1);
    }
}

// The console programs' ground: the rounded square in the console's grey, the text "Ax=b" at
// its foot where there is room, and above it the brackets, which the smallest size leaves out to
// keep every pixel for the system. Gives the box inside the brackets.
Box system_in_brackets(const Icon& icon) {
    rounded_square(icon, light_grey);
    SetViewPort(0, 0, icon.n - 1, icon.n - 1, true);
    Box b = icon.inside();
    if (const int scale = icon.text_scale()) {
        constexpr cp437::Text text = "Ax=b";
        const int top = b.y2 - font::size * scale + 1;
        scaled_text(b.x1 + (b.columns() - scaled_text_width(text, scale)) / 2, top, text, scale, light_grey);
        b.y2 = top - std::max(2, icon.n / 16);
    }
    if (icon.n <= smallest) return b;
    brackets(b, icon.stroke(), light_grey);
    return b.inset(icon.stroke() + std::max(1, b.columns() / 12));
}

// elimtrace: its 3 × 3 matrix after the first step of the elimination: the first column reduced
// to its pivot 1 (yellow) over zeros (dark), and the next pivot, the largest left in column 2,
// marked (green).
void elimtrace(const Icon& icon) {
    const Box cells = system_in_brackets(icon);
    const int gap = std::max(1, cells.columns() / 12);
    const int w = (cells.columns() - 2 * gap) / 3, h = (cells.rows() - 2 * gap) / 3;
    const Word colour[3][3] = {{yellow, white, white}, {dark_grey, light_green, white}, {dark_grey, white, white}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            SetFillStyle(1, colour[i][j]);
            const int x = cells.x1 + j * (w + gap), y = cells.y1 + i * (h + gap);
            Bar(x, y, x + w - 1, y + h - 1);
        }
    }
}

// A fitting program's five points and the chain of parabolas a·x² + b·x + c through them, with
// the coefficients the program finds (its x-vektor), each over the interval [from, to].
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

const Chain three_point_start = {
    .points = {{0, 1}, {1, 4}, {2, 1}, {3, 4}, {4, 1}},
    .pieces = {{0, 2, -3, 6, 1}, {2, 3, 9, -42, 49}, {3, 4, -15, 102, -167}},
    .count = 3,
    .low = 0,
    .high = 6.4,
};
const Chain closed_chain = {
    .points = {{0, 1}, {1, 4}, {2, -2}, {3, 4}, {4, 1}},
    .pieces = {{0, 1, -15, 18, 1}, {1, 2, 6, -24, 22}, {2, 3, 6, -24, 22}, {3, 4, -15, 102, -167}},
    .count = 4,
    .low = -2,
    .high = 6.4,
};

// The chain in brackets: each parabola drawn column by column, the five points on it.
void chain_in_brackets(const Icon& icon, const Chain& chain, Word curve, Word points) {
    const Box b = system_in_brackets(icon);
    const Box area = b.inset(std::max(1, b.columns() / 12));
    auto column = [&](Real x) { return area.x1 + int(std::lround(x / 4 * (area.columns() - 1))); };
    auto abscissa = [&](int column) { return Real(column - area.x1) / (area.columns() - 1) * 4; };
    auto row = [&](Real y) {
        return area.y2 - int(std::lround((y - chain.low) / (chain.high - chain.low) * (area.rows() - 1)));
    };
    SetColor(curve);
    for (int k = 0; k < chain.count; ++k) {
        const Parabola& p = chain.pieces[k];
        for (int x = column(p.from); x < column(p.to); ++x)
            thick_line(x, row(p.at(abscissa(x))), x + 1, row(p.at(abscissa(x + 1))), icon.stroke());
    }
    const int point = icon.n >= 32 ? 2 * icon.stroke() + 1 : icon.n > smallest ? 2 : 1;
    for (const auto& [x, y] : chain.points) dot(column(x), row(y), point, points);
}

void fittrace(const Icon& icon) { chain_in_brackets(icon, three_point_start, light_green, yellow); }
void fitsilent(const Icon& icon) { chain_in_brackets(icon, closed_chain, light_red, light_cyan); }

// ---- The tool ----

// Each program of programs/list.tsv needs its drawing here: the build asks for every listed one.
struct Program {
    std::string_view name;
    void (*draw)(const Icon&);
};
constexpr Program programs[] = {
    {"elimtrace", elimtrace}, {"fittrace", fittrace},     {"fitsilent", fitsilent},
    {"quadplot", quadplot},   {"quadsketch", quadsketch},
};

const Program* program_named(std::string_view name) {
    for (const Program& p : programs)
        if (p.name == name) return &p;
    return nullptr;
}

// The size a command-line word gives, or 0.
int size_of(std::string_view word) {
    int n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (error != std::errc{} || end != word.data() + word.size() || n < smallest || n > largest) return 0;
    return n;
}

// Draws one icon on a picture cleared to the see-through colour and writes its N × N pixels.
bool write_icon(const std::filesystem::path& folder, const Program& program, int n) {
    SetBkColor(magenta);
    ClearDevice();
    program.draw(Icon{n});
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    const std::string file = "numteach-" + std::string(program.name) + ".png";
    const std::filesystem::path path = folder / "hicolor" / size / "apps" / file;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return !error && headless::write_png(path.c_str(), {0, 0, n, n}, magenta);
}

// What the command line asks for, and whether it has all been written.
struct Request {
    const char* folder;
    const Program* program;
    std::vector<int> sizes;
};
Request request;
bool all_written = true;

// The main procedure, run on the headless backend: every size asked for.
void draw_icons() {
    Integer driver = 0, mode = 0;
    InitGraph(driver, mode, "");
    for (int n : request.sizes) {
        if (write_icon(request.folder, *request.program, n)) continue;
        std::fprintf(stderr, "make_icons: cannot write the %d px icon of %s into %s\n", n,
                     std::string(request.program->name).c_str(), request.folder);
        all_written = false;
        return;
    }
    CloseGraph();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 3; i < argc; ++i) request.sizes.push_back(size_of(argv[i]));
    if (argc < 4 || std::count(request.sizes.begin(), request.sizes.end(), 0) > 0) {
        std::fprintf(stderr, "usage: make_icons FOLDER PROGRAM SIZE... (sizes %d to %d)\n", smallest, largest);
        return 2;
    }
    request.program = program_named(argv[2]);
    if (!request.program) {
        std::fprintf(stderr, "make_icons: %s has no icon: its drawing belongs in packaging/icons/make_icons.cpp\n",
                     argv[2]);
        return 2;
    }
    request.folder = argv[1];
    graph::run_program(draw_icons);
    return all_written ? 0 : 1;
}
