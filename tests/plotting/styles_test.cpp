// The three plot styles on 640 × 480, each drawn on a cleared screen so that its plot area holds
// only the white axes and the style's own pixels in the panel's colour: the four functions and
// tables of the test's own drawn in each style, one case each, and what every style leaves.
#include <algorithm>
#include <limits>
#include <set>

#include "plotting/plot_area.h"
#include "plotting/plots.h"
#include "tests/plotting/panel_pixels.h"

namespace {

using namespace plotting;
using namespace plotting_tests;

std::vector<int> columns_of(const std::vector<Point>& points) {
    std::set<int> columns;
    for (const Point p : points) columns.insert(p.x);
    return {columns.begin(), columns.end()};
}

// The runs of consecutive columns of a colour on one row of panel k's plot area, as (first, last).
std::vector<Point> runs_on_row(const TABLAK& A, int y, int colour) {
    std::vector<Point> runs;
    for (int x = -2; x <= 309; ++x) {
        if (plot_pixel(A, x, y) != colour) continue;
        if (!runs.empty() && runs.back().y == x - 1) runs.back().y = x;
        else runs.push_back({x, x});
    }
    return runs;
}

// The rows of a colour in one column of panel k's plot area.
std::vector<int> rows_in_column(const TABLAK& A, int x, int colour) {
    std::vector<int> rows;
    for (int y = -10; y <= 220; ++y)
        if (plot_pixel(A, x, y) == colour) rows.push_back(y);
    return rows;
}

std::vector<int> range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}

// A table of the test's own.
TFUGGVENYTABLA table(std::initializer_list<Point> samples_times_ten, Real MINY, Real MAXY) {
    TFUGGVENYTABLA T;
    T.N = 0;
    for (const Point s : samples_times_ten) {
        ++T.N;
        T.X[T.N] = s.x / 10.0;
        T.Y[T.N] = s.y / 10.0;
    }
    T.MINY = MINY;
    T.MAXY = MAXY;
    return T;
}

// Five samples of 0.5 at x = 0 … 4 in the range 0..1, the third a gap (the function has no value
// there): columns 0, 77, 154, 231 and 308, all on row 109.
TFUGGVENYTABLA with_a_gap() {
    TFUGGVENYTABLA T = table({{0, 5}, {10, 5}, {20, 5}, {30, 5}, {40, 5}}, 0, 1);
    T.Y[3] = std::numeric_limits<Real>::quiet_NaN();
    return T;
}

using PlotProcedure = void (*)(const TABLAK&, const TFUGGVENYTABLA&);

// A plot style: its procedure, the panel quadplot draws it in, and quadplot's colour for that panel.
struct PlotStyle {
    const char* name;
    PlotProcedure procedure;
    int panel;
    int colour;
};

// A style is printed, in the test list too, by its name.
void PrintTo(const PlotStyle& s, std::ostream* out) { *out << s.name; }

constexpr PlotStyle points{"points", KIRAJZOLP, 1, yellow}, segments{"segments", KIRAJZOLSZ, 2, green},
    bars{"bars", KIRAJZOLT, 3, light_cyan};

// A style drawn on a cleared screen from a table: one of the four functions sampled at a step
// (FELTOLT into FT), or a table of the case's own. The case's pixels of the plot area are in the
// panel's colour, and what more it checks is checked against the panel and the table drawn.
struct Drawing {
    const char* name;
    PlotStyle style;
    const TEGYVALTOZOSFV* function;  // nullptr: the case's own table
    Real step;
    TFUGGVENYTABLA (*own_table)();
    std::vector<Point> lit;
    void (*more)(const TABLAK& A, const TFUGGVENYTABLA& T);
};

void PrintTo(const Drawing& d, std::ostream* out) { *out << d.name; }

// A table of cases, a case a few lines.
// clang-format off
const Drawing drawings[] = {
    // Points --------------------------------------------------------------------------------

    // 63 distinct pixels, about five columns apart; the first lies on the axis row and covers it.
    {"SinePoints",
     points,
     &SINFV,
     0.1,
     nullptr,
     {{0, 109}, {307, 100}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const auto points = pixels_of(A, yellow);
         EXPECT_EQ(points.size(), 63u);
         const auto columns = columns_of(points);
         ASSERT_EQ(columns.size(), 63u);
         EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 6), (std::vector<int>{0, 4, 9, 14, 19, 24}));
         EXPECT_EQ(columns.back(), 307);
     }},
    {"CosinesFirstPointIsOnThePlotAreasLastRow",
     points,
     &COSFV,
     0.1,
     nullptr,
     {{0, 218}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         EXPECT_EQ(A.JA.Y, plot_origin(A).y + 217);  // one row below the frame's bottom line
     }},
    // 101 samples, 100 points: the last, (100, 10), maps to column 308, right of the plot area.
    {"SquareRootsLastPointIsClipped",
     points,
     &GYOKFV,
     1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const auto points = pixels_of(A, yellow);
         EXPECT_EQ(points.size(), 100u);
         EXPECT_EQ(plot_pixel(A, 308, 0), 0);
         EXPECT_LE(columns_of(points).back(), 307);
     }},
    {"ConstantPointsOnRow139",
     points,
     &KONSFV,
     1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const auto points = pixels_of(A, yellow);
         ASSERT_EQ(points.size(), 151u);
         for (const Point p : points) EXPECT_EQ(p.y, 139);
         const auto columns = columns_of(points);
         EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 6), (std::vector<int>{0, 1, 3, 5, 7, 9}));
         EXPECT_EQ(columns.back(), 306);
     }},

    // A gap leaves its point out.
    {"AGapHasNoPoint",
     points,
     nullptr,
     0,
     with_a_gap,
     {{0, 109}, {77, 109}, {231, 109}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         EXPECT_EQ(columns_of(pixels_of(A, yellow)), (std::vector<int>{0, 77, 231}));
     }},

    // Segments ------------------------------------------------------------------------------

    // From (0, 109) through (4, 119) to (307, 100), with no gap: every column has a pixel.
    {"SinePolyline",
     segments,
     &SINFV,
     0.1,
     nullptr,
     {{0, 109}, {4, 119}, {307, 100}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) { EXPECT_EQ(columns_of(pixels_of(A, green)), range(0, 307)); }},
    {"CosinesPolylineStartsOnThePlotAreasLastRow", segments, &COSFV, 0.1, nullptr, {{0, 218}}, nullptr},
    // The last segment runs from (304, 2) towards (308, 0) and is cut at column 307.
    {"SquareRootsLastSegmentIsCut",
     segments,
     &GYOKFV,
     1,
     nullptr,
     {{304, 2}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         EXPECT_EQ(columns_of(pixels_of(A, green)), range(0, 307));
         EXPECT_FALSE(rows_in_column(A, 307, green).empty());
     }},
    // 150 segments on one row make one line from column 0 to 306.
    {"ConstantPolylineIsOneLine",
     segments,
     &KONSFV,
     1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         std::vector<Point> line;
         for (int x = 0; x <= 306; ++x) line.push_back({x, 139});
         EXPECT_EQ(pixels_of(A, green), line);
     }},
    // Two samples, one segment: (0, 0.5) and (1, 0.5) in the range 0..1 give row 109 from column 0
    // to 308, cut at 307.
    {"TwoSamplesGiveOneSegment",
     segments,
     nullptr,
     0,
     [] {
         return table({{0, 5}, {10, 5}}, 0, 1);
     },
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         std::vector<Point> line;
         for (int x = 0; x <= 307; ++x) line.push_back({x, 109});
         EXPECT_EQ(pixels_of(A, green), line);
     }},

    // A gap breaks the polyline: no segment to it or from it, and the next sample starts anew.
    {"AGapBreaksThePolyline",
     segments,
     nullptr,
     0,
     with_a_gap,
     {{77, 109}, {231, 109}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         std::vector<int> columns = range(0, 77);
         for (const int x : range(231, 307)) columns.push_back(x);
         EXPECT_EQ(columns_of(pixels_of(A, green)), columns);
     }},
    {"APolylineStartsAtTheFirstSampleWithAValue",
     segments,
     nullptr,
     0,
     [] {
         TFUGGVENYTABLA T = table({{0, 5}, {10, 5}, {20, 5}}, 0, 1);
         T.Y[1] = std::numeric_limits<Real>::quiet_NaN();
         return T;
     },
     {{154, 109}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) { EXPECT_EQ(columns_of(pixels_of(A, green)), range(154, 307)); }},

    // Bars ----------------------------------------------------------------------------------

    // DX = 2: bars three columns wide, about five apart. Positive samples end on row 108, negative
    // ones start on row 110, the axis row 109 between them stays white. The first sample, about
    // −1.2·10⁻¹⁶ at column 0, gives a bar of rows 109 and 110 from column −1 (clipped) to 1; the
    // last, at column 307, loses its right column 308.
    {"SineBars",
     bars,
     &SINFV,
     0.1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const auto above = runs_on_row(A, 108, light_cyan);
         const auto below = runs_on_row(A, 110, light_cyan);
         EXPECT_EQ(above.size() + below.size(), 63u);
         ASSERT_FALSE(below.empty());
         ASSERT_FALSE(above.empty());
         EXPECT_EQ(below.front(), (Point{0, 1}));
         EXPECT_EQ(above.back(), (Point{306, 307}));
         for (std::size_t i = 0; i + 1 < above.size(); ++i)
             EXPECT_EQ(above[i].y - above[i].x, 2) << "bar at " << above[i].x;
         for (std::size_t i = 1; i < below.size(); ++i)
             EXPECT_EQ(below[i].y - below[i].x, 2) << "bar at " << below[i].x;
         EXPECT_EQ(runs_on_row(A, 109, light_cyan), (std::vector<Point>{{0, 1}}));
         EXPECT_EQ(plot_pixel(A, -1, 109), 0);
         for (int x = 2; x <= 307; ++x) EXPECT_EQ(plot_pixel(A, x, 109), 15) << "column " << x;
     }},
    // DX = 1: one-column bars down to row 217 above the axis on row 218. The first sample, (0, 0),
    // gives a bar of rows 217 and 218 in column 0; the last, at column 308, is not drawn at all.
    {"SquareRootBars",
     bars,
     &GYOKFV,
     1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const auto bars = runs_on_row(A, 217, light_cyan);
         EXPECT_EQ(bars.size(), 100u);
         for (const Point run : bars) EXPECT_EQ(run.x, run.y) << "bar at " << run.x;
         EXPECT_EQ(rows_in_column(A, 0, light_cyan), (std::vector<int>{217, 218}));
         EXPECT_EQ(runs_on_row(A, 218, light_cyan), (std::vector<Point>{{0, 0}}));
         EXPECT_LE(columns_of(pixels_of(A, light_cyan)).back(), 307);
         EXPECT_TRUE(rows_in_column(A, 308, light_cyan).empty());
     }},
    // DX = 1: 151 one-column bars from row 139 down to row 197, on the columns of the points.
    {"ConstantBars",
     bars,
     &KONSFV,
     1,
     nullptr,
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA& T) {
         KIRAJZOLP(plotting::A[1], T);
         const auto columns = columns_of(pixels_of(A, light_cyan));
         EXPECT_EQ(columns, columns_of(pixels_of(plotting::A[1], yellow)));
         for (const int x : columns) EXPECT_EQ(rows_in_column(A, x, light_cyan), range(139, 197)) << "column " << x;
     }},
    // Four samples: DX = trunc(311 / 4 / 2) = 38, bars of 75 columns. Ordinates that scale to less
    // than a pixel give bars of two rows: the axis row 109 and its neighbour on the sample's side,
    // 0 counting as positive.
    {"BarsOfOrdinatesThatScaleToZero",
     bars,
     nullptr,
     0,
     [] {
         TFUGGVENYTABLA tiny = table({{0, 0}, {10, 0}, {20, 0}, {30, 10}}, -1, 1);
         tiny.Y[2] = 1e-9;
         tiny.Y[3] = -1e-9;
         return tiny;
     },
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         EXPECT_EQ(rows_in_column(A, 0, light_cyan), (std::vector<int>{108, 109}));    // 0
         EXPECT_EQ(rows_in_column(A, 102, light_cyan), (std::vector<int>{108, 109}));  // 10⁻⁹, column 308/3
         EXPECT_EQ(rows_in_column(A, 205, light_cyan), (std::vector<int>{109, 110}));  // −10⁻⁹
         EXPECT_EQ(runs_on_row(A, 108, light_cyan)[1], (Point{65, 139}));              // 2·38 − 1 columns
     }},
    // 200 samples, more than half the panel width: DX = 0 gives bars of three columns, the
    // same as DX = 2. Here one tall bar stands above a row of flat ones.
    {"ManySamplesGiveBarsOfThreeColumns",
     bars,
     nullptr,
     0,
     [] {
         TFUGGVENYTABLA T;
         T.N = 200;
         for (int i = 1; i <= 200; ++i) {
             T.X[i] = i - 1;
             T.Y[i] = i == 100 ? 1 : 0;
         }
         T.MINY = -1;
         T.MAXY = 1;
         return T;
     },
     {},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         const int O = 99 * 308 / 199;  // the tall bar's column, 153
         EXPECT_EQ(runs_on_row(A, 50, light_cyan), (std::vector<Point>{{O - 1, O + 1}}));
         EXPECT_EQ(rows_in_column(A, O, light_cyan), range(0, 109));
     }},
    // DX = trunc(311 / 5 / 2) = 31: bars of 61 columns from row 109 down to 217, above the axis
    // on row 218, but none where the gap is.
    {"AGapHasNoBar",
     bars,
     nullptr,
     0,
     with_a_gap,
     {{77, 150}, {231, 150}},
     [](const TABLAK& A, const TFUGGVENYTABLA&) {
         EXPECT_EQ(runs_on_row(A, 150, light_cyan), (std::vector<Point>{{0, 30}, {47, 107}, {201, 261}, {278, 307}}));
         EXPECT_TRUE(rows_in_column(A, 154, light_cyan).empty());
     }},
};
// clang-format on

class Style : public OnScreen, public testing::WithParamInterface<Drawing> {};

TEST_P(Style, DrawsItsTable) {
    const Drawing& d = GetParam();
    INIC("Sin fv");
    if (d.function) FELTOLT(*d.function, d.step, FT);
    graph::ClearDevice();
    const TFUGGVENYTABLA& T = d.function ? FT : d.own_table();
    const TABLAK& panel = A[d.style.panel];
    d.style.procedure(panel, T);
    for (const Point p : d.lit) EXPECT_EQ(plot_pixel(panel, p.x, p.y), d.style.colour) << "at " << p;
    if (d.more) d.more(panel, T);
}

INSTANTIATE_TEST_SUITE_P(Plotting, Style, testing::ValuesIn(drawings),
                         [](const auto& info) { return std::string(info.param.name); });

// What every style leaves -------------------------------------------------------------------

const PlotStyle styles[] = {points, segments, bars};

class EveryStyle : public OnScreen, public testing::WithParamInterface<PlotStyle> {};

// The viewport stays on the plot area and the colour is the panel's.
TEST_P(EveryStyle, LeavesThePlotAreaAndThePanelsColour) {
    const PlotStyle& s = GetParam();
    INIC("Sin fv");
    FELTOLT(SINFV, 0.1, FT);
    s.procedure(A[s.panel], FT);
    EXPECT_EQ(graph::GetColor(), A[s.panel].SZIN);
    graph::PutPixel(0, 0, 13);
    EXPECT_EQ(pixel(A[s.panel].BF.X + 2, A[s.panel].BF.Y + 10), 13);
}

// In quadsketch each procedure draws the axes of its table, the same as quadplot's, and nothing
// else; the bar style leaves the fill solid in the panel's colour.
TEST_P(EveryStyle, DrawsOnlyTheAxesInQuadsketch) {
    const PlotStyle& s = GetParam();
    program = quadsketch_settings;
    INIC("Sin fv");
    FELTOLT(GYOKFV, 1, FT);
    graph::ClearDevice();
    s.procedure(A[s.panel], FT);
    for (int colour = 1; colour < 15; ++colour) EXPECT_TRUE(pixels_of(A[s.panel], colour).empty()) << colour;
    const auto white = pixels_of(A[s.panel], 15);
    if (s.procedure == KIRAJZOLT) {
        graph::Bar(5, 5, 5, 5);
        EXPECT_EQ(plot_pixel(A[s.panel], 5, 5), A[s.panel].SZIN);
    }
    graph::ClearDevice();
    prepare_plot(A[s.panel], FT, Fill::unchanged);
    EXPECT_EQ(white, pixels_of(A[s.panel], 15));
}

INSTANTIATE_TEST_SUITE_P(Plotting, EveryStyle, testing::ValuesIn(styles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
