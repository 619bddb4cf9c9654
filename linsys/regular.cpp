// Whether a chain's system is regular, decided from the points themselves. In floating point a
// singular chain's elimination seldom meets an exact zero pivot: rounding leaves one of about
// 1e-16, and dividing by it lists coefficients of 1e16 that mean nothing. The structure of the
// chain tells exactly when a pivot vanishes in exact arithmetic, so the programs ask it first.
#include "linsys/parabola_chain.h"

namespace linsys {
namespace {

// Whether points first..last − 1 each differ in x from the next one.
bool neighbours_apart(const TPONTOK& points, Integer first, Integer last) {
    for (Integer i = first; i < last; ++i)
        if (points[i].X == points[i + 1].X) return false;
    return true;
}

}  // namespace

namespace three_point_start {

// The system is block triangular, a block a parabola: the first is fixed by three points, which
// needs three different x; each later one by its value at two points and its slope at the first
// of them, which needs those two x to differ.
bool regular(const TPONTOK& points, Integer n) {
    const Real x1 = points[1].X, x2 = points[2].X, x3 = points[3].X;
    return x1 != x2 && x1 != x3 && x2 != x3 && neighbours_apart(points, 3, n);
}

}  // namespace three_point_start

namespace closed_chain {

// Each parabola through two points with different x is fixed by its slope s at the first: its
// slope at the second is then 2·(secant's slope) − s. Going round the chain of m = n − 1
// parabolas, the last one's slope at X[n] is (−1)^m·s1 plus terms of the data, so the closing
// condition s1 + that slope = 0 fixes s1 only when m is even: an odd number of parabolas (four
// points) is singular whatever the points are.
bool regular(const TPONTOK& points, Integer n) {
    const int parabolas = n - 1;
    return parabolas % 2 == 0 && neighbours_apart(points, 1, n);
}

}  // namespace closed_chain
}  // namespace linsys
