// Filling the sampled table: the built-in functions, the interval's ends, the capacity (and
// beyond it, in table_stops_test.cpp).
#include <cmath>

#include <gtest/gtest.h>

#include "plotting/table.h"

namespace {

using namespace plotting;

struct BuiltInFill {
    const char* name;
    const TEGYVALTOZOSFV& descriptor;
    Real step;
    int N;
    Real first_X;
    Real last_X;
    Real MINY;
    Real MAXY;
};

// A case is printed, in the test list too, by its name.
void PrintTo(const BuiltInFill& c, std::ostream* out) { *out << c.name; }

const BuiltInFill built_in_fills[] = {
    // π itself is never reached: the accumulated abscissa after 3.0584… is about 3.1584.
    {"sine", SINFV, 0.1, 63, -3.141592653589793, 3.05840734641021, -1, 1},
    {"cosine", COSFV, 0.1, 63, -3.141592653589793, 3.05840734641021, -1, 1},
    // Whole steps are exact: the end of the interval is sampled.
    {"square_root", GYOKFV, 1, 101, 0, 100, 0, 10},
    {"constant", KONSFV, 1, 151, -75, 75, -1, 10},
};

class BuiltInTable : public testing::TestWithParam<BuiltInFill> {};

TEST_P(BuiltInTable, HasItsSamplesAndTheDescriptorsRange) {
    const BuiltInFill& fill = GetParam();
    FELTOLT(fill.descriptor, fill.step, FT);
    EXPECT_EQ(FT.N, fill.N);
    EXPECT_EQ(FT.X[1], fill.first_X);
    EXPECT_NEAR(FT.X[fill.N], fill.last_X, 5e-15);
    EXPECT_GT(Real(FT.X[fill.N] + fill.step), fill.descriptor.IG);  // the next one would be past the end
    EXPECT_EQ(FT.MINY, fill.MINY);
    EXPECT_EQ(FT.MAXY, fill.MAXY);
    for (int i = 1; i <= fill.N; ++i) EXPECT_EQ(FT.Y[i], fill.descriptor.FV(FT.X[i])) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Plotting, BuiltInTable, testing::ValuesIn(built_in_fills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Feltolt, TheConstantsRangeComesFromTheDescriptorNotTheSamples) {
    FELTOLT(KONSFV, 1, FT);
    for (int i = 1; i <= FT.N; ++i) ASSERT_EQ(FT.Y[i], 3) << "sample " << i;
    EXPECT_EQ(FT.MINY, -1);
    EXPECT_EQ(FT.MAXY, 10);
}

Real identity(Real X) { return X; }

TEST(Feltolt, AnEmptyIntervalSamplesNothingAndStillTakesTheRange) {
    FELTOLT(SINFV, 0.1, FT);
    FELTOLT({5, 4, identity, -7, 7}, 1, FT);
    EXPECT_EQ(FT.N, 0);
    EXPECT_EQ(FT.X[1], -3.141592653589793);  // untouched
    EXPECT_EQ(FT.MINY, -7);
    EXPECT_EQ(FT.MAXY, 7);
}

TEST(Feltolt, AnIntervalOfOnePointGivesOneSample) {
    FELTOLT({2.5, 2.5, identity, 0, 1}, 1, FT);
    EXPECT_EQ(FT.N, 1);
    EXPECT_EQ(FT.X[1], 2.5);
}

TEST(Feltolt, ExactlyMaxnSamplesFit) {
    FELTOLT({1, MAXN, identity, 0, 1}, 1, FT);
    EXPECT_EQ(FT.N, MAXN);
    EXPECT_EQ(FT.X[MAXN], MAXN);
    EXPECT_EQ(FT.Y[MAXN], MAXN);
}

TEST(Feltolt, AShorterFillLeavesTheOlderEntriesAboveN) {
    FELTOLT(KONSFV, 1, FT);
    FELTOLT(SINFV, 0.1, FT);
    EXPECT_EQ(FT.N, 63);
    EXPECT_EQ(FT.X[64], -75 + 63);
    EXPECT_EQ(FT.X[151], 75);
    EXPECT_EQ(FT.Y[151], 3);
}

// The function sees each abscissa once, in ascending order, after it has been stored.
int calls;
Real stored_before_call(Real X) {
    ++calls;
    return FT.X[calls] == X ? 1 : 0;
}

TEST(Feltolt, CallsTheFunctionOncePerSampleAfterStoringItsAbscissa) {
    calls = 0;
    FELTOLT({0, 9, stored_before_call, 0, 1}, 1, FT);
    EXPECT_EQ(calls, 10);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(FT.Y[i], 1) << "sample " << i;
}

TEST(Gyokx, TakesTheRootOfZeroAndAbove) {
    EXPECT_EQ(GYOKX(0), 0);
    EXPECT_EQ(GYOKX(2.25), 1.5);
    EXPECT_EQ(GYOKX(100), 10);
}

}  // namespace
