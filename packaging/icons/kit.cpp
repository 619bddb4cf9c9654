#include "packaging/icons/kit.h"

#include <algorithm>
#include <cmath>

#include "platform/graph/font.h"

namespace icons {

using namespace graph;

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

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace icons
