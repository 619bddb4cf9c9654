// The tests of the two chains of parabolas through five points (linsys/parabola_chain.h),
// fittrace's and fitsilent's: a chain's system built and solved, and its solution checked
// against the points, at the capacity of the test's own build.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>

#include "linsys/gauss.h"
#include "linsys/pass_through.h"

namespace linsys_tests {

using linsys::Integer;
using linsys::TMATRIX;
using linsys::TPONTOK;
using linsys::TVEKTOR;

// What tells the chains apart: the procedures of one of them.
struct ChainProcedures {
    TMATRIX (*EGYUTTHATOMATRIX)(const TPONTOK& points, Integer n);
    TVEKTOR (*JOBBOLDAL)(const TPONTOK& points, Integer n);
    Integer (*ATMENES)(const TPONTOK& points, Integer n, const TVEKTOR& solution);
};

// A solution given to ATMENES for the first n points, and the code it should give.
struct PassThrough {
    const char* what;
    TVEKTOR solution;
    int n;
    int code;
};

// A chain through five points, with the number of unknowns of its system and their values.
class ChainOfFivePoints : public testing::Test {
protected:
    ChainOfFivePoints(const ChainProcedures& chain, const TPONTOK& points, int unknowns, const TVEKTOR& solution)
        : chain_(chain), points_(points), unknowns_(unknowns), solution_(solution) {}

    TMATRIX matrix(int n) const { return chain_.EGYUTTHATOMATRIX(points_, n); }
    TVEKTOR right_side(int n) const { return chain_.JOBBOLDAL(points_, n); }

    // The system of the five points is exactly this: each row's coefficients, then its right-hand side.
    template <std::size_t M>
    void builds(const double (&expected)[M][M + 1]) const {
        ASSERT_EQ(int(M), unknowns_);
        const TMATRIX A = matrix(5);
        const TVEKTOR b = right_side(5);
        for (int i = 1; i <= unknowns_; ++i) {
            for (int j = 1; j <= unknowns_; ++j) EXPECT_EQ(A[i][j], expected[i - 1][j - 1]) << i << "," << j;
            EXPECT_EQ(b[i], expected[i - 1][M]) << i;
        }
    }

    // GAUSS solves the system of the five points to within 10⁻⁹ of the chain's values.
    void solves() const {
        linsys::MERET = unknowns_;
        TMATRIX A = matrix(5);
        TVEKTOR b = right_side(5);
        ASSERT_TRUE(linsys::GAUSS(A, b, unknowns_, linsys::Trace::silent));
        for (int i = 1; i <= unknowns_; ++i) EXPECT_NEAR(b[i], solution_[i], 1e-9) << i;
    }

    // ATMENES gives each case its code.
    void passes_through(std::initializer_list<PassThrough> cases) const {
        for (const auto& c : cases) EXPECT_EQ(chain_.ATMENES(points_, c.n, c.solution), c.code) << c.what;
    }

    const TVEKTOR& solution() const { return solution_; }

private:
    ChainProcedures chain_;
    TPONTOK points_;
    int unknowns_;
    TVEKTOR solution_;
};

}  // namespace linsys_tests
