// fittrace's chain: three parabolas through five points, the first through three of them.
#include "tests/linsys/chain.h"

namespace {

using namespace linsys;
using namespace linsys_tests;

// The shared fixture receives the functions under test, the five points, the 9 unknowns of three
// parabolas and their solution, as a, b, c for each parabola. For example, −3x² + 6x + 1 passes
// (0; 1), (1; 4) and (2; 1).
class ThreePointChain : public ChainOfFivePoints {
protected:
    ThreePointChain()
        : ChainOfFivePoints(
              {three_point_start::EGYUTTHATOMATRIX, three_point_start::JOBBOLDAL, three_point_start::ATMENES},
              {{{0, 1}, {1, 4}, {2, 1}, {3, 4}, {4, 1}}}, 9, {{-3, 6, 1, 9, -42, 49, -15, 102, -167}}) {}
};

TEST_F(ThreePointChain, BuildsTheSystemOfFivePoints) {
    // Rows 1 to 3 put parabola 1 through the first three points. Row 6 joins its slope to parabola
    // 2's at x = 2, as 2·2 = 4 and 1 against -4 and -1.
    const double expected[9][10] = {
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 4},  {4, 2, 1, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 4, 2, 1, 0, 0, 0, 1}, {0, 0, 0, 9, 3, 1, 0, 0, 0, 4},  {4, 1, 0, -4, -1, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 9, 3, 1, 4}, {0, 0, 0, 0, 0, 0, 16, 4, 1, 1}, {0, 0, 0, 6, 1, 0, -6, -1, 0, 0},
    };
    builds(expected);
}

TEST_F(ThreePointChain, FillsOnlyTheRowsOfItsParabolas) {
    for (const int n : {3, 4}) {
        // n = 3 gives 3 unknowns and n = 4 gives 6; every row and column past m must stay zero.
        const int m = 3 * (n - 2);
        const TMATRIX A = matrix(n);
        const TVEKTOR b = right_side(n);
        for (int i = 1; i <= 9; ++i) {
            // A row counts as used when its right side or any of its coefficients is nonzero.
            bool row_used = b[i] != 0;
            for (int j = 1; j <= 9; ++j) {
                row_used = row_used || A[i][j] != 0;
                if (j > m) {
                    EXPECT_EQ(A[i][j], 0) << n << ": " << i << "," << j;
                }
            }
            EXPECT_EQ(row_used, i <= m) << n << ": row " << i;
        }
    }
}

TEST_F(ThreePointChain, SolvesToTheThreeParabolas) { solves(); }

TEST_F(ThreePointChain, PassThroughNamesTheFirstMissedPoint) {
    // Indices count from 1, so 6 is c of parabola 2 and 9 is c of parabola 3.
    const auto changed = [this](int index, double by) {
        TVEKTOR v = solution();
        v[index] += by;
        return v;
    };
    passes_through({
        {"every parabola passes", solution(), 5, 45},
        {"zeros miss point 1", TVEKTOR{}, 5, 11},
        {"3x + 1 passes points 1 and 2 only", {{0, 3, 1}}, 5, 13},
        {"c of parabola 2 raised", changed(6, 1), 5, 23},
        {"c of parabola 3 raised", changed(9, 1), 5, 34},
        {"three points, one parabola", solution(), 3, 23},
    });
}

}  // namespace
