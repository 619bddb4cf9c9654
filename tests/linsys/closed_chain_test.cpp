// fitsilent's chain: four parabolas through five points, closed by a slope condition.
#include "tests/linsys/chain.h"

namespace {

using namespace linsys;
using namespace linsys_tests;

// Binds closed_chain's three procedures to five points on x = 0 to 4; the twelve unknowns are a,
// b, c of parabolas 1 to 4 in turn.
class ClosedChain : public ChainOfFivePoints {
protected:
    // Parabola 1 is −15x² + 18x + 1, so p(0) = 1 and p(1) = −15 + 18 + 1 = 4; parabola 4 gives
    // p(3) = −135 + 306 − 167 = 4.
    ClosedChain()
        : ChainOfFivePoints({closed_chain::EGYUTTHATOMATRIX, closed_chain::JOBBOLDAL, closed_chain::ATMENES},
                            {{{0, 1}, {1, 4}, {2, -2}, {3, 4}, {4, 1}}}, 12,
                            {{-15, 18, 1, 6, -24, 22, 6, -24, 22, -15, 102, -167}}) {}  // mirror-symmetric
};

TEST_F(ClosedChain, BuildsTheSystemOfFivePointsClosingAtTheLastPoint) {
    // Rows 1–8 put two points on each parabola, rows 9–11 equate slopes 2ax + b at x = 1, 2, 3,
    // and row 12 is b1 + 8a4 + b4 = 0: 18 + (−120 + 102) = 0.
    const double expected[12][13] = {
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},   {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
        {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 4},   {0, 0, 0, 4, 2, 1, 0, 0, 0, 0, 0, 0, -2},
        {0, 0, 0, 0, 0, 0, 4, 2, 1, 0, 0, 0, -2},  {0, 0, 0, 0, 0, 0, 9, 3, 1, 0, 0, 0, 4},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 3, 1, 4},   {0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 4, 1, 1},
        {2, 1, 0, -2, -1, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 4, 1, 0, -4, -1, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 6, 1, 0, -6, -1, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 8, 1, 0, 0},
    };
    builds(expected);
}

TEST_F(ClosedChain, SolvesToTheMirrorSymmetricChain) { solves(); }

TEST_F(ClosedChain, PassThroughNamesTheFirstMissedPoint) {
    TVEKTOR c4_raised = solution();
    // Raising c moves parabola 4 off both its points, and the code names point 4, the first it
    // misses.
    c4_raised[12] += 1;
    // At x = 3 the shift is +3 − 3 = 0; at x = 4 it is +4 − 3 = +1.
    TVEKTOR still_through_point_4 = solution();  // b + 1 and c − 3 keep p(3), move p(4)
    still_through_point_4[11] += 1;
    still_through_point_4[12] -= 3;
    passes_through({
        {"every parabola passes", solution(), 5, 55},
        {"zeros miss point 1", TVEKTOR{}, 5, 11},
        {"c of parabola 4 raised", c4_raised, 5, 44},
        {"parabola 4 misses only point 5", still_through_point_4, 5, 45},
    });
}

}  // namespace
