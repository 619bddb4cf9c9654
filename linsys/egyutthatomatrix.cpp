#include "linsys/parabola_chain.h"

#include "platform/fpcheck.h"

namespace linsys {
namespace {

// The entries are stored through the overflow check: a point's x beyond about 1.3e154 has no
// Real square (nor, beyond about 9e307, a Real 2x), and the run stops there with error 205
// rather than building a system with infinite entries.

Real product(Real x, Real y) { return rt::stored(x * y); }
Fraction product(const Fraction& x, const Fraction& y) { return x * y; }

// Row r says that the parabola whose columns start at c passes through (x, ·): x², x, 1.
template <class Number>
void passes_through(Matrix<Number>& A, Integer r, Integer c, const Number& x) {
    A[r][c] = product(x, x);
    A[r][c + 1] = x;
    A[r][c + 2] = 1;
}

// Row r gets the slope 2·a·x + b of the parabola whose columns start at c, times sign.
template <class Number>
void slope(Matrix<Number>& A, Integer r, Integer c, const Number& x, int sign) {
    A[r][c] = product(Number(sign * 2), x);
    A[r][c + 1] = sign;
    A[r][c + 2] = 0;
}

}  // namespace

namespace three_point_start {

template <class Number>
Matrix<Number> EGYUTTHATOMATRIX(const Points<Number>& points, Integer n) {
    Matrix<Number> A{};
    for (Integer i = 1; i <= 3; ++i) passes_through(A, i, 1, points[i].X);
    for (Integer i = 4; i <= n; ++i) {
        const Integer k = 3 * i - 8;  // first column of parabola i − 2, and first of its rows
        passes_through(A, k, k, points[i - 1].X);
        passes_through(A, k + 1, k, points[i].X);
        slope(A, k + 2, k - 3, points[i - 1].X, 1);
        slope(A, k + 2, k, points[i - 1].X, -1);
    }
    return A;
}

template TMATRIX EGYUTTHATOMATRIX(const TPONTOK&, Integer);
template Matrix<Fraction> EGYUTTHATOMATRIX(const Points<Fraction>&, Integer);

}  // namespace three_point_start

namespace closed_chain {

template <class Number>
Matrix<Number> EGYUTTHATOMATRIX(const Points<Number>& points, Integer n) {
    Matrix<Number> A{};
    for (Integer j = 1; j <= n - 1; ++j) {
        passes_through(A, 2 * j - 1, 3 * j - 2, points[j].X);
        passes_through(A, 2 * j, 3 * j - 2, points[j + 1].X);
    }
    for (Integer j = 1; j <= n - 2; ++j) {
        slope(A, 2 * n - 2 + j, 3 * j - 2, points[j + 1].X, 1);
        slope(A, 2 * n - 2 + j, 3 * j + 1, points[j + 1].X, -1);
    }
    const Number XE = points[n].X;  // the closing slope of the last parabola is taken at the last point
    slope(A, 3 * n - 3, 1, points[1].X, 1);
    slope(A, 3 * n - 3, 3 * n - 5, XE, 1);
    return A;
}

template TMATRIX EGYUTTHATOMATRIX(const TPONTOK&, Integer);
template Matrix<Fraction> EGYUTTHATOMATRIX(const Points<Fraction>&, Integer);

}  // namespace closed_chain
}  // namespace linsys
