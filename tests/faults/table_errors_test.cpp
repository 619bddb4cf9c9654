// Filling the sampled table beyond its capacity or outside the function's domain: a run-time
// error stops the program, each case in a child process.
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/host.h"
#include "plotting/table.h"
#include "tests/support/run_in_child.h"

namespace {

using namespace plotting;
using testing_support::run_in_child;
using testing_support::StoppedWith;

Real identity(Real X) { return X; }

// What the table holds when a run-time error stops the fill, written by the error's clean-up.
void write_table_state() {
    char line[160];
    const int length = std::snprintf(line, sizeof line, "N=%d X[1]=%g X[1024]=%g Y[1024]=%g MINY=%g MAXY=%g\n",
                                     int(FT.N), FT.X[1], FT.X[MAXN], FT.Y[MAXN], FT.MINY, FT.MAXY);
    host::write_all(1, {line, std::size_t(length)});
}

struct OverfullFill {
    const char* name;
    TEGYVALTOZOSFV descriptor;
    Real step;
    const char* state;  // after 1024 samples; N and the range are still the sine's
};

// A case is printed, in the test list too, by its name.
void PrintTo(const OverfullFill& c, std::ostream* out) { *out << c.name; }

const OverfullFill overfull_fills[] = {
    {"one_sample_too_many", {1, 1025, identity, 5, 6}, 1, "N=63 X[1]=1 X[1024]=1024 Y[1024]=1024 MINY=-1 MAXY=1\n"},
    {"zero_step", {0.5, 1, identity, 5, 6}, 0, "N=63 X[1]=0.5 X[1024]=0.5 Y[1024]=0.5 MINY=-1 MAXY=1\n"},
    {"negative_step", {0, 1, identity, 5, 6}, -1, "N=63 X[1]=0 X[1024]=-1023 Y[1024]=-1023 MINY=-1 MAXY=1\n"},
};

class OverfullTable : public testing::TestWithParam<OverfullFill> {};

TEST_P(OverfullTable, StopsWithARangeErrorAtThe1025thSample) {
    const OverfullFill& fill = GetParam();
    const auto stop = run_in_child([&] {
        FELTOLT(SINFV, 0.1, FT);
        rt::at_run_error(write_table_state);
        FELTOLT(fill.descriptor, fill.step, FT);
    });
    EXPECT_TRUE(StoppedWith(stop, 201));
    EXPECT_EQ(stop.out.substr(0, stop.out.find('\n') + 1), fill.state);
}

INSTANTIATE_TEST_SUITE_P(Plotting, OverfullTable, testing::ValuesIn(overfull_fills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Gyokx, TheSquareRootOfANegativeAbscissaIsAnInvalidOperation) {
    const auto stop = run_in_child([] {
        FELTOLT(SINFV, 0.1, FT);
        rt::at_run_error(write_table_state);
        FELTOLT({-1, 1, GYOKX, 0, 1}, 1, FT);
    });
    EXPECT_TRUE(StoppedWith(stop, 207));
    EXPECT_TRUE(stop.out.ends_with(": érvénytelen lebegőpontos művelet: negatív szám négyzetgyöke\n")) << stop.out;
    EXPECT_TRUE(stop.out.starts_with("N=63 X[1]=-1 ")) << stop.out;  // its abscissa was stored first
}

}  // namespace
