// The numbers as text: fractions and decimals of any size, as the exact traces print them.
#include <gtest/gtest.h>

#include <string>

#include "linsys/number.h"

namespace {

using linsys::Fraction;
using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Every integer around the powers of ten up to 10^60, the ones whose digits run across the
// eighteen-digit chunks they are written in, and their negatives: as the integer's own str().
TEST(NumberText, IntegersOfAnySize) {
    Integer power = 1;
    for (int exponent = 0; exponent <= 60; ++exponent, power *= 10) {
        for (const Integer& n : {power - 1, power, power + 1, power * 7 + 5}) {
            for (const Integer& signed_n : {n, Integer(-n)}) {
                EXPECT_EQ(linsys::fraction_text(Fraction(signed_n)), signed_n.str()) << "10^" << exponent;
            }
        }
    }
}

// A Real's exact value, taken apart by hand, is the one the rational's own assignment gives: whole
// numbers, fractions of a power of two, 0,1's nearest double, the smallest and largest doubles.
TEST(NumberText, EveryRealExactly) {
    for (const double x : {0.0, 1.0, -3.0, 0.5, 0.1, -2.75, 1e-3, 123456789.125, 9007199254740993.0, 1e300,
                           -1.7976931348623157e308, 4.9406564584124654e-324, 2.2250738585072014e-308}) {
        EXPECT_EQ(linsys::exact_value(x), Fraction(x)) << x;
    }
}

TEST(NumberText, FractionsAndDecimalsAsOnPaper) {
    struct Case {
        const char* written;
        std::string fraction;
        int decimals;
        std::string decimal;
    };
    const Case cases[] = {
        {"0", "0", 2, "0.00"},
        {"0e9777777777777777777777777777777777777777777", "0", 2, "0.00"},  // no power of ten made
        {"0,5", "1/2", 2, "0.50"},
        {"-1.5", "-3/2", 2, "-1.50"},
        {"0.625", "5/8", 2, "0.63"},  // half away from zero
        {"-0.625", "-5/8", 2, "-0.63"},
        {"1/3", "1/3", 6, "0.333333"},
        {"2/3", "2/3", 15, "0.666666666666667"},
        {"1e-3", "1/1000", 2, "0.00"},
        {"-1e-3", "-1/1000", 2, "-0.00"},  // the sign kept, as the Reals' trace keeps it
        {"1e20/3", "100000000000000000000/3", 2, "33333333333333333333.33"},
        {"123456789012345678901/1e18", "123456789012345678901/1000000000000000000", 3, "123.457"},
    };
    for (const Case& c : cases) {
        const Fraction value = linsys::exact_number(c.written);
        EXPECT_EQ(linsys::fraction_text(value), c.fraction) << c.written;
        EXPECT_EQ(linsys::decimal_text(value, c.written[0] == '-', c.decimals), c.decimal) << c.written;
    }
}

// A division by zero among fractions, which no elimination makes (it divides only by a nonzero
// pivot), still ends as a Real's does: run-time error 200, not an exception nobody catches.
TEST(NumberTextDeathTest, ADivisionByZeroIsARunTimeError) {
    EXPECT_EXIT(
        {
            const Fraction zero = linsys::exact_number("0");
            linsys::fraction_text(linsys::exact_number("1") / zero);
        },
        testing::ExitedWithCode(200), "");
}

}  // namespace
