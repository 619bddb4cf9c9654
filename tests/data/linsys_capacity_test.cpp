// A program built for smaller systems (MAXMERET 3) takes no more equations than it holds.
#include <gtest/gtest.h>

#include "linsys/read_data.h"

using namespace linsys;

TEST(ReadSystemCapacity, NoMoreEquationsThanTheBuildHolds) {
    TMATRIX A{};
    TVEKTOR b{};
    Integer n = 0;
    EXPECT_FALSE(read_system("1 0 0 1\n0 1 0 2\n0 0 1 3\n", A, b, n));
    EXPECT_EQ(int(n), 3);
    const datatext::Error e = read_system("1 0 0 0 1\n0 1 0 0 2\n0 0 1 0 3\n0 0 0 1 4\n", A, b, n);
    EXPECT_EQ(e.line, 1);
    EXPECT_EQ(e.column, 7);
    EXPECT_EQ(e.message, "túl sok ismeretlen: legfeljebb 3 lehet (soronként legfeljebb 3 együttható és a jobb oldal)");
}
