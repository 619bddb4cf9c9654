// The plotting programs on the user's own functions, on the headless twin: the example files
// draw the built-in stages' very pictures, and a function of the user's is sampled over its own
// interval with its own step and scaled to its own y-range, its samples outside it clipped away.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/graph/headless.h"
#include "plotting/read_functions.h"
#include "tests/plotting/panel_pixels.h"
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

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ExampleFile, DrawsTheBuiltInStagesPictures) {
    for (const char* program : {"quadplot", "quadsketch"}) {
        SCOPED_TRACE(program);
        plotting::UserStages own;
        const datatext::Error error = plotting::read_functions(
            text_of(std::string(PLOTTING_SOURCE_DIR) + "/programs/" + program + "/example.txt"), own);
        ASSERT_FALSE(error) << error.line << ":" << error.column << ": " << error.message;
        const std::vector<Picture> screens = screens_on(program, own);
        const std::vector<Picture>& fixed = screens_of(program);
        ASSERT_EQ(screens.size(), fixed.size());
        for (std::size_t wait = 0; wait < fixed.size(); ++wait) EXPECT_TRUE(screens[wait] == fixed[wait]) << "wait " << wait + 1;
    }
}

// Panel 1's samples in quadplot's yellow at the first wait of each stage, inside its frame.
std::vector<std::set<Point>> samples_seen;

void look_at_samples(int wait) {
    if (wait % 3 != 1) return;
    const plotting::TABLAK& panel = plotting::A[1];
    const int width = panel.JA.X - panel.BF.X - 5;   // the plot area's columns left of the frame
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
    ASSERT_FALSE(plotting::read_functions("x/2 + 1; 0; 4; 0,5; 1; 3; Egyenes\n"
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
        EXPECT_EQ(std::vector<double>({d.from, d.to, d.step, d.lowest, d.highest}), std::vector<double>({-2, 2, 0.5, -1, 2}));
        EXPECT_EQ(d.x, x);
        std::vector<double> y;
        for (double v : x) y.push_back(v * v - 1);
        EXPECT_EQ(d.y, y);
    }
}

}  // namespace
