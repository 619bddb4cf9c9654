// The plotting programs on the user's own functions, on the headless twin: the example files
// draw the built-in stages' very pictures, and a function of the user's is sampled over its own
// interval with its own step and scaled to its own y-range, its samples outside it clipped away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/graph/headless.h"
#include "plotting/read_functions.h"
#include "tests/plotting/panel_pixels.h"
#include "tests/own_data/data_files.h"
#include "tests/support/program_screens.h"

using namespace plotting_tests;

namespace {

std::vector<Picture>* collected = nullptr;

void keep_picture(int) { collected->push_back(testing_support::headless_picture()); }

std::vector<Picture> screens_on(const std::string& program, const plotting::UserStages& own) {
    std::vector<Picture> screens;
    collected = &screens;
    run_headless(settings_of(program), keep_picture, &own);
    collected = nullptr;
    return screens;
}

// The screens of the program on the functions of text. Each read compiles its functions into
// the slots every stage samples through, so a text is run before the next is read.
std::vector<Picture> screens_of_text(const std::string& program, const std::string& text) {
    plotting::UserStages own;
    const datatext::Error error = plotting::read_functions(text, own);
    EXPECT_FALSE(error) << error.line << ":" << error.column << ": " << error.message;
    return screens_on(program, own);
}

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ExampleFile, DrawsTheBuiltInStagesPictures) {
    for (const char* program : {"quadplot", "quadsketch"}) {
        SCOPED_TRACE(program);
        plotting::UserStages own;
        const datatext::Error error = plotting::read_functions(
            text_of(std::string(plotting_tests::source_dir) + "/programs/" + program + "/example.txt"), own);
        ASSERT_FALSE(error) << error.line << ":" << error.column << ": " << error.message;
        const std::vector<Picture> screens = screens_on(program, own);
        const std::vector<Picture>& fixed = screens_of(program);
        ASSERT_EQ(screens.size(), fixed.size());
        for (std::size_t wait = 0; wait < fixed.size(); ++wait)
            EXPECT_TRUE(screens[wait] == fixed[wait]) << "wait " << wait + 1;
    }
}

// A function titled in Hungarian, in each encoding Notepad saves in: the same pictures, its title
// in the font's own letters where code page 437 has none.
TEST(OwnFunction, TitledInHungarianInEachEncoding) {
    const std::string text =
        "# Első függvény – hőmérséklet\r\nsin(x); -pi; pi; 0,1; -1; 1; Hőmérséklet – Ívhossz, Óra, Úszó # is a cím\r\n";
    const std::vector<Picture> screens = screens_of_text("quadplot", text);
    ASSERT_EQ(screens.size(), 3u);
    for (const auto encoding : {own_data_tests::Notepad::utf8_with_mark, own_data_tests::Notepad::unicode,
                                own_data_tests::Notepad::unicode_big_endian, own_data_tests::Notepad::ansi}) {
        SCOPED_TRACE(int(encoding));
        EXPECT_TRUE(screens_of_text("quadplot", own_data_tests::saved_as(text, encoding)) == screens);
    }
    // The sine's panels, below the title line, are the built-in sine's.
    const Picture& builtin = screens_of("quadplot")[2];
    const std::size_t below_title = 12 * 640;
    EXPECT_TRUE(std::equal(screens[2].begin() + below_title, screens[2].end(), builtin.begin() + below_title));
    EXPECT_FALSE(screens[2] == builtin);
}

// Panel 1's samples in quadplot's yellow at the first wait of each stage, inside its frame.
std::vector<std::set<Point>> samples_seen;

void look_at_samples(int wait) {
    if (wait % 3 != 1) return;
    const plotting::TABLAK& panel = plotting::A[1];
    const int width = panel.JA.X - panel.BF.X - 5;    // the plot area's columns left of the frame
    const int height = panel.JA.Y - panel.BF.Y - 11;  // its rows above the frame's bottom line
    std::set<Point> seen;
    for (const Point& p : pixels_of(panel, yellow))
        if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height) seen.insert(p);
    samples_seen.push_back(seen);
}

// Where a sample (x, y) lands when the interval start..end spans columns 0..columns and the
// y-range low..high rows rows..0: worked out by hand for the numbers below, where every product
// is exact.
Point landing(double x, double y, double start, double end, double low, double high, int columns, int rows) {
    return {int((x - start) * columns / (end - start)), rows - int((y - low) * rows / (high - low))};
}

TEST(OwnFunction, IsSampledOverItsIntervalAndScaledToItsRange) {
    plotting::UserStages own;
    ASSERT_FALSE(
        plotting::read_functions("x/2 + 1; 0; 4; 0,5; 1; 3; Egyenes\n"
                                 "x^2; 0; 4; 1; 0; 4; Kilóg\n",
                                 own));
    samples_seen.clear();
    run_headless(quadplot_settings, look_at_samples, &own);
    ASSERT_EQ(samples_seen.size(), 2u);
    graph::headless::reset();
    plotting::program = quadplot_settings;
    plotting::INIC("");
    const plotting::TABLAK& panel = plotting::A[1];
    const int columns = panel.JA.X - panel.BF.X - 3;  // the last sample one column past the area
    const int rows = panel.JA.Y - panel.BF.Y - graph::TextHeight(" ") - 1;
    const int height = panel.JA.Y - panel.BF.Y - 11;
    std::set<Point> line, parabola;
    for (int i = 0; i <= 8; ++i) {
        const Point p = landing(0.5 * i, 0.25 * i + 1, 0, 4, 1, 3, columns, rows);
        if (p.x < columns - 1 && p.y < height) line.insert(p);
    }
    // x = 3 and 4 give 9 and 16, above the range: clipped away; x = 0 lies on the bottom row.
    for (int i = 0; i <= 2; ++i) {
        const Point p = landing(i, i * i, 0, 4, 0, 4, columns, rows);
        if (p.y < height) parabola.insert(p);
    }
    EXPECT_EQ(samples_seen[0], line);
    EXPECT_EQ(samples_seen[1], parabola);
    EXPECT_EQ(line.size(), 7u) << "the first sample lies on the bottom row, the last one column past the area";
    EXPECT_EQ(parabola.size(), 2u);
}

// Panels 1 to 3 at the stage's last wait, each in its own colour, inside the area the sample
// test above looks at.
std::vector<std::set<Point>> panels_seen;

void look_at_panels(int wait) {
    if (wait != 3) return;
    for (int k = 1; k <= 3; ++k) {
        const plotting::TABLAK& panel = plotting::A[k];
        const int width = panel.JA.X - panel.BF.X - 5, height = panel.JA.Y - panel.BF.Y - 11;
        std::set<Point> seen;
        for (const Point& p : pixels_of(panel, panel.SZIN))
            if (p.x >= 0 && p.x < width && p.y >= 0 && p.y < height) seen.insert(p);
        panels_seen.push_back(seen);
    }
}

TEST(OwnFunction, ASampleFarBeyondTheRangeIsClippedAsAnyOther) {
    // Two samples: 1/64 (row 215, three rows above the axis) and 160, 34 880 rows above it,
    // beyond 16 bits. Every value here is exact in binary.
    plotting::UserStages own;
    ASSERT_FALSE(plotting::read_functions("0,015625 + 159,984375*x; 0; 1; 1; 0; 1\n", own));
    panels_seen.clear();
    run_headless(quadplot_settings, look_at_panels, &own);
    ASSERT_EQ(panels_seen.size(), 3u);
    const plotting::TABLAK& panel = plotting::A[1];
    const int columns = panel.JA.X - panel.BF.X - 3;  // the last sample's column
    const int rows = panel.JA.Y - panel.BF.Y - graph::TextHeight(" ") - 1;
    const int width = panel.JA.X - panel.BF.X - 5, height = panel.JA.Y - panel.BF.Y - 11;
    const Point near = {0, rows - 3}, far = {columns, rows - 160 * rows};
    ASSERT_LT(far.y, -32768);
    std::set<Point> segment, bars;
    // The ideal segment's column at each row of the area, rounded (no row is a tie: 2·308 is
    // even, the rise 34 877 odd).
    for (int y = 0; y <= near.y; ++y)
        segment.insert({int(std::floor((near.y - y) * (long double)(far.x - near.x) / (near.y - far.y) + 0.5L)), y});
    // Bars 2·77 − 1 columns wide down to the row above the axis: the near one from its row, the
    // far one from the top of the area.
    const int half = (panel.JA.X - panel.BF.X) / 2 / 2 - 1;
    for (int x = 0; x <= near.x + half; ++x) bars.insert({x, near.y});
    for (int y = 0; y < height; ++y)
        for (int x = far.x - half; x < width; ++x) bars.insert({x, y});
    EXPECT_EQ(panels_seen[0], std::set<Point>{near}) << "the far sample's point is clipped away";
    EXPECT_EQ(panels_seen[1], segment);
    EXPECT_EQ(panels_seen[2], bars);
    EXPECT_TRUE(segment.contains(near));
    EXPECT_TRUE(segment.contains({2, 0})) << "the segment leaves the top of the area two columns right";
}

TEST(OwnFunction, SamplesFarAboveTheRangeDrawWhatSamplesJustAboveItDo) {
    // x from 3 on is above the range 0..1; min(x, 3) stays within 16 bits there, x reaches
    // 34 880 rows above the axis. Inside the panels the stages are the same.
    for (const char* program : {"quadplot", "quadsketch"}) {
        SCOPED_TRACE(program);
        const std::vector<Picture> far_screens = screens_of_text(program, "x; 0; 160; 1; 0; 1; Egyenes\n");
        const std::vector<Picture> near_screens =
            screens_of_text(program, "(x + 3 - abs(x - 3))/2; 0; 160; 1; 0; 1; Egyenes\n");
        ASSERT_EQ(far_screens.size(), 3u);
        ASSERT_EQ(near_screens.size(), 3u);
        for (std::size_t wait = 0; wait < 3; ++wait)
            EXPECT_TRUE(far_screens[wait] == near_screens[wait]) << "wait " << wait + 1;
    }
    EXPECT_EQ(screens_of_text("quadplot", "exp(x); 0; 10; 0,1; 0; 1\n").size(), 3u) << "drawn to its end";
}

TEST(OwnFunction, AnAxisFarOutsideThePanelIsClippedAsOneJustOutside) {
    // A y-range or an interval far from 0 puts an axis beyond 16 bits of the panel; the same
    // function a hundred units from 0 puts it just outside. Inside the panels the stages are the
    // same: every sample lands on the same pixel.
    const std::pair<const char*, const char*> cases[] = {
        {"x + 1000; 0; 1; 0,5; 999,5; 1001,5; T\n", "x + 100; 0; 1; 0,5; 99,5; 101,5; T\n"},
        {"x - 1000; 1000; 1001; 0,5; -1; 1; T\n", "x - 100; 100; 101; 0,5; -1; 1; T\n"},
        {"x + 1000; -1001; -1000; 0,5; -1; 1; T\n", "x + 100; -101; -100; 0,5; -1; 1; T\n"},
        {"x; -1001; -1000; 0,5; -1001,5; -999,5; T\n", "x; -101; -100; 0,5; -101,5; -99,5; T\n"},
    };
    for (const char* program : {"quadplot", "quadsketch"}) {
        for (const auto& [far_text, near_text] : cases) {
            SCOPED_TRACE(std::string(program) + ": " + far_text);
            const std::vector<Picture> far_screens = screens_of_text(program, far_text);
            const std::vector<Picture> near_screens = screens_of_text(program, near_text);
            ASSERT_EQ(far_screens.size(), 3u);
            ASSERT_EQ(near_screens.size(), 3u);
            for (std::size_t wait = 0; wait < 3; ++wait)
                EXPECT_TRUE(far_screens[wait] == near_screens[wait]) << "wait " << wait + 1;
        }
    }
}

// The description of an own function: the expression as written, the title, and the table over
// its own interval, step and range; the samples above the range are still in it (x = ±2 gives 3).
std::vector<graph::headless::Described> described;

void keep_description(int) { described.push_back(graph::headless::descriptions().back()); }

TEST(OwnFunction, IsDescribedAsWritten) {
    plotting::UserStages own;
    ASSERT_FALSE(plotting::read_functions("x^2 - 1; -2; 2; 0,5; -1; 2; Parabola\n", own));
    described.clear();
    run_headless(quadplot_settings, keep_description, &own);
    ASSERT_EQ(described.size(), 3u);
    const std::vector<double> x = {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2};
    for (int panel = 1; panel <= 3; ++panel) {
        const graph::headless::Described& d = described[panel - 1];
        EXPECT_EQ(d.function, "x^2 - 1 függvény");
        EXPECT_EQ(d.title, "Parabola");
        EXPECT_EQ(d.panel, panel);
        EXPECT_EQ(std::vector<double>({d.from, d.to, d.step, d.lowest, d.highest}),
                  std::vector<double>({-2, 2, 0.5, -1, 2}));
        EXPECT_EQ(d.x, x);
        std::vector<double> y;
        for (double v : x) y.push_back(v * v - 1);
        EXPECT_EQ(d.y, y);
    }
}

}  // namespace
