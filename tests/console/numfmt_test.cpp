// Console number formats: fixed-point Reals and integers in fields that widen but never cut.

#include "platform/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RealCase {
    double value;
    int width;
    int decimals;
    std::string text;
};

// A case is printed, in the test list too, as the call it makes.
void PrintTo(const RealCase& c, std::ostream* out) {
    *out << "fixed(" << c.value << ", " << c.width << ", " << c.decimals << ")";
}

// A case's name: its value ("minus" for the sign, "_" for the point), width and decimals.
std::string case_name(const testing::TestParamInfo<RealCase>& info) {
    std::ostringstream value;
    value << info.param.value;
    std::string name;
    for (const char c : value.str()) name += c == '-' ? "minus" : c == '.' ? "_" : c == '+' ? "" : std::string(1, c);
    return name + "_width_" + std::to_string(info.param.width) + "_decimals_" + std::to_string(info.param.decimals);
}

class FixedFormat : public testing::TestWithParam<RealCase> {};

TEST_P(FixedFormat, RightAlignsAndWidensButNeverCuts) {
    const auto& c = GetParam();
    EXPECT_EQ(std::string_view(numfmt::fixed(c.value, c.width, c.decimals)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedFormat,
    testing::Values(RealCase{2, 5, 2, " 2.00"}, RealCase{0.5, 5, 2, " 0.50"}, RealCase{-10.5, 5, 2, "-10.50"},
                    RealCase{100, 5, 2, "100.00"}, RealCase{-167, 5, 2, "-167.00"},
                    RealCase{-0.000001, 5, 2, "-0.00"},  // a negative value keeps its sign when it rounds to zero
                    RealCase{-0.0, 5, 2, "-0.00"}, RealCase{0.000001, 5, 2, " 0.00"}, RealCase{0.6, 5, 2, " 0.60"},
                    RealCase{1e-9, 0, 9, "0.000000001"}, RealCase{1.005, 0, 1, "1.0"}, RealCase{2.5, 8, 0, "       2"},
                    RealCase{1e20, 5, 2, "100000000000000000000.00"}, RealCase{-1.5, 1, 2, "-1.50"}),
    case_name);

TEST(FixedFormat, WritesTheLargestValueInFull) {
    const numfmt::Field field = numfmt::fixed(-std::numeric_limits<double>::max(), 5, 2);
    const std::string_view text = field;
    EXPECT_EQ(text.size(), 1 + 309 + 3u);
    EXPECT_EQ(text.substr(0, 4), "-179");
}

// The format writes its digits itself, the same on every target: as the C library's printf writes
// the exact binary value rounded (a tie to even), for doubles of every magnitude, subnormal to the
// largest, and every count of decimals up to the most.
TEST(FixedFormat, WritesWhatPrintfWritesForEveryDouble) {
    std::mt19937_64 random(20261214);
    std::vector<double> values = {0.125,
                                  0.375,
                                  2.5,
                                  3.5,
                                  0.5,
                                  1.5,
                                  1e-300,
                                  5e-324,
                                  2.2250738585072014e-308,
                                  9007199254740993.0,
                                  1e23,
                                  0.1,
                                  0.3,
                                  123456.789,
                                  std::numeric_limits<double>::max()};
    for (int i = 0; i < 5000; ++i) {
        double value = 0;
        const std::uint64_t bits = random();
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) values.push_back(value);
        values.push_back(
            std::ldexp(double(random() % 2000001) - 1000000, int(random() % 40) - 30));  // ties near the decimals
    }
    for (const double value : values) {
        for (const int decimals : {0, 1, 2, 3, 6, 9, 15, 17, 20, 32}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            ASSERT_EQ(std::string_view(numfmt::fixed(value, 0, decimals)), expected)
                << std::hexfloat << value << ", " << decimals;
        }
    }
}

TEST(FixedFormat, NamesValuesThatAreNotNumbers) {
    EXPECT_EQ(std::string_view(numfmt::fixed(std::nan(""), 5, 2)), "  Nan");
    EXPECT_EQ(std::string_view(numfmt::fixed(-INFINITY, 5, 2)), " -Inf");
}

TEST(IntegerFormat, RightAlignsInItsFieldOrTakesWhatItNeeds) {
    const struct {
        long long value;
        int width;
        std::string text;
    } cases[] = {{1, 3, "  1"}, {12, 3, " 12"}, {1234, 3, "1234"}, {-5, 0, "-5"}, {45, 0, "45"}, {0, 0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(std::string_view(numfmt::integer(c.value, c.width)), c.text) << c.value;
}

}  // namespace
