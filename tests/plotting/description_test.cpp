// The picture in words: what each plotting program tells its window at each of its twelve waits
// (the function, the title as drawn, the panel and what it shows, the interval, the y-range and
// the table), against the built-in functions' definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/graph/headless.h"
#include "tests/support/program_screens.h"

namespace {

using graph::Shows;
using graph::headless::Described;
using namespace plotting_tests;

// The description newest at each wait, and how many had been given by then.
struct Seen {
    Described last;
    std::size_t count;
};
std::vector<Seen> seen;

void look(int) {
    const std::vector<Described>& given = graph::headless::descriptions();
    if (given.empty()) return;
    seen.push_back({given.back(), given.size()});
}

std::vector<Seen> descriptions_of(const std::string& program) {
    seen.clear();
    run_headless(settings_of(program), look);
    return seen;
}

// The built-in stages: each function, its interval, step and y-range, and the number of
// abscissae from the start, a step apart, up to the end: ⌊2π / 0.1⌋ + 1, 100 + 1, 150 + 1.
struct Stage {
    const char* function;
    cp437::Text title;
    double from, to, step, lowest, highest;
    int samples;
    double (*f)(double);
};
const double pi = std::acos(-1.0);
const Stage stages[] = {
    {"szinuszfüggvény", "Sin fv", -pi, pi, 0.1, -1, 1, 63, [](double x) { return std::sin(x); }},
    {"koszinuszfüggvény", "Cos fv", -pi, pi, 0.1, -1, 1, 63, [](double x) { return std::cos(x); }},
    {"négyzetgyökfüggvény", "Négyzetgyök fv"_cp437, 0, 100, 1, 0, 10, 101, [](double x) { return std::sqrt(x); }},
    {"konstans függvény (3)", "Konstans fv", -75, 75, 1, -1, 10, 151, [](double) { return 3.0; }},
};

void expect_table(const Described& d, const Stage& s) {
    EXPECT_EQ(d.from, s.from);
    EXPECT_EQ(d.to, s.to);
    EXPECT_EQ(d.step, s.step);
    EXPECT_EQ(d.lowest, s.lowest);
    EXPECT_EQ(d.highest, s.highest);
    ASSERT_EQ(d.x.size(), std::size_t(s.samples));
    ASSERT_EQ(d.y.size(), std::size_t(s.samples));
    EXPECT_EQ(d.x.front(), s.from);
    for (int i = 0; i < s.samples; ++i) {
        EXPECT_NEAR(d.x[i], s.from + i * s.step, 1e-9) << "sample " << i + 1;
        EXPECT_NEAR(d.y[i], s.f(d.x[i]), 1e-12) << "sample " << i + 1;
    }
}

TEST(Description, QuadplotTellsEachPanelWithItsFunctionAndTable) {
    const std::vector<Seen> waits = descriptions_of("quadplot");
    ASSERT_EQ(waits.size(), 12u);
    const Shows shows[] = {Shows::points, Shows::polyline, Shows::bars};
    for (int w = 0; w < 12; ++w) {
        SCOPED_TRACE("wait " + std::to_string(w + 1));
        const Described& d = waits[w].last;
        const Stage& s = stages[w / 3];
        EXPECT_EQ(waits[w].count, std::size_t(w + 1)) << "one description for each panel drawn";
        EXPECT_EQ(d.function, s.function);
        EXPECT_EQ(d.title, std::string(s.title.bytes()));
        EXPECT_EQ(d.panel, w % 3 + 1);
        EXPECT_EQ(d.panels, 4);
        EXPECT_EQ(d.shows, shows[w % 3]);
        expect_table(d, s);
    }
}

TEST(Description, QuadsketchTellsTheAxesUnderItsOwnTitle) {
    const std::vector<Seen> waits = descriptions_of("quadsketch");
    ASSERT_EQ(waits.size(), 12u);
    for (int w = 0; w < 12; ++w) {
        SCOPED_TRACE("wait " + std::to_string(w + 1));
        const Described& d = waits[w].last;
        EXPECT_EQ(d.function, stages[w / 3].function);
        EXPECT_EQ(d.title, std::string("Rajzoló program"_cp437.bytes()));
        EXPECT_EQ(d.panel, w % 3 + 1);
        EXPECT_EQ(d.shows, Shows::axes);
        expect_table(d, stages[w / 3]);
    }
}

}  // namespace
