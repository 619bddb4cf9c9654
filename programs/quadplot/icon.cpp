// quadplot's icon: one panel of the sine's stage, its table as bars, polyline and points.
#include "packaging/icons/kit.h"
#include "programs/quadplot/settings.h"

namespace icons {
namespace {

using namespace graph;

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

}  // namespace

void draw(const Icon& icon) {
    rounded_square(icon, white);
    sine_panel(icon, icon.inside());
}

}  // namespace icons
