/*
 * Builds the right-hand sides of the two parabola-chain systems, for Reals and for exact
 * Fractions. A row that puts a parabola through a point gets that point's Y, and a slope row gets
 * 0.
 */
#include "linsys/parabola_chain.h"

namespace linsys {
namespace three_point_start {

template <class Number>
Vector<Number> JOBBOLDAL(const Points<Number>& points, Integer n) {
    Vector<Number> b{};
    for (Integer i = 1; i <= 3; ++i) b[i] = points[i].Y;
    for (Integer i = 4; i <= n; ++i) {
        // Parabola i − 2 takes three rows from 3i − 8. For i = 4 that is rows 4, 5, 6 (Y3, Y4, 0),
        // so five points fill nine rows.
        const Integer k = 3 * i - 8;
        b[k] = points[i - 1].Y;
        b[k + 1] = points[i].Y;
        b[k + 2] = 0;
    }
    return b;
}

template TVEKTOR JOBBOLDAL(const TPONTOK&, Integer);
template Vector<Fraction> JOBBOLDAL(const Points<Fraction>&, Integer);

}  // namespace three_point_start

namespace closed_chain {

template <class Number>
Vector<Number> JOBBOLDAL(const Points<Number>& points, Integer n) {
    Vector<Number> b{};
    for (Integer j = 1; j <= n - 1; ++j) {
        // Parabola j goes through points j and j + 1 on rows 2j − 1 and 2j, so five points fill
        // rows 1 to 8.
        b[2 * j - 1] = points[j].Y;
        b[2 * j] = points[j + 1].Y;
    }
    return b;  // the slope rows and the closing row have 0 on the right
}

template TVEKTOR JOBBOLDAL(const TPONTOK&, Integer);
template Vector<Fraction> JOBBOLDAL(const Points<Fraction>&, Integer);

}  // namespace closed_chain
}  // namespace linsys
