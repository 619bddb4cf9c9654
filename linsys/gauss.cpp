#include "linsys/gauss.h"

#include <cmath>

#include "linsys/paper.h"
#include "linsys/steps.h"
#include "linsys/words.h"
#include "platform/cp437.h"
#include "platform/crt.h"
#include "platform/fpcheck.h"

namespace linsys {
namespace {

// The arithmetic of a step, for each kind of number. Reals: each result stored through the
// overflow check (a tiny pivot's reciprocal, or a product, beyond the largest Real stops the run
// with error 205), an update evaluated in extended precision and rounded once, where it is
// stored. Fractions: exact.
Real magnitude(Real x) { return std::fabs(x); }
Fraction magnitude(const Fraction& x) { return abs(x); }
Real reciprocal(Real pivot) { return rt::stored(1 / pivot); }
Fraction reciprocal(const Fraction& pivot) { return 1 / pivot; }
Real scaled(Real r, Real x) { return rt::stored(r * x); }
Fraction scaled(const Fraction& r, const Fraction& x) { return r * x; }
Real reduced(Real x, Real m, Real y) { return rt::stored(x - rt::Extended(m) * y); }
Fraction reduced(const Fraction& x, const Fraction& m, const Fraction& y) { return x - m * y; }

}  // namespace

// The row of the largest |A[i, k]| for i = k..n, the uppermost among equals; 0 when all are zero.
template <class Number>
Integer pivot_row(const Matrix<Number>& A, Integer n, Integer k) {
    Integer p = 0;
    Number largest = 0;
    for (Integer i = k; i <= n; ++i) {
        if (largest < magnitude(A[i][k])) {
            p = i;
            largest = magnitude(A[i][k]);
        }
    }
    return p;
}

namespace {

// Three lines on the console: "****", the pivot of column k found in row p, "****". The line
// breaks inside are a line feed followed by a carriage return.
template <class Number>
void pivot_message(const Matrix<Number>& A, Integer k, Integer p) {
    crt::Write("****\n\r");
    crt::Write(words::pivot_before);
    crt::Write(SZOVEGGE(k));
    crt::Write(words::pivot_after);
    // The fixed examples' field of five; on paper the number after one blank.
    const std::string pivot = number_text(A[p][k]);
    crt::Write(utf8::Text(paper.form == Form::classic ? right_aligned(pivot, 5) : " " + pivot));
    crt::Write(" (");
    crt::Write(SZOVEGGE(p));
    crt::Write(")\n\r****");
    crt::WriteLn();
}

}  // namespace

template <class Number>
void exchange_rows(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k, Integer p) {
    for (Integer j = 1; j <= n; ++j) CSERE(A[k][j], A[p][j]);
    CSERE(b[k], b[p]);
    note_exchange(k, p);
}

// Row k times the reciprocal of its pivot, so the pivot becomes 1 (of Reals, or next to it: the
// row is multiplied by the stored reciprocal, not divided by the pivot).
template <class Number>
void normalise_row(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k) {
    const Number r = reciprocal(A[k][k]);
    for (Integer j = 1; j <= n; ++j) A[k][j] = scaled(r, A[k][j]);
    b[k] = scaled(r, b[k]);
    note_scaling(k, r);
}

// Subtracts multiples of row k from every other row, above and below, clearing column k.
template <class Number>
void eliminate_column(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k) {
    for (Integer i = 1; i <= n; ++i) {
        if (i == k) continue;
        const Number m = A[i][k];
        for (Integer j = 1; j <= n; ++j) A[i][j] = reduced(A[i][j], m, A[k][j]);
        b[i] = reduced(b[i], m, b[k]);
        note_elimination(i, m, k);
    }
}

// The practice takes the steps of exact fractions (linsys/practice.cpp).
template Integer pivot_row(const Matrix<Fraction>&, Integer, Integer);
template void exchange_rows(Matrix<Fraction>&, Vector<Fraction>&, Integer, Integer, Integer);
template void normalise_row(Matrix<Fraction>&, Vector<Fraction>&, Integer, Integer);
template void eliminate_column(Matrix<Fraction>&, Vector<Fraction>&, Integer, Integer);

template <class Number>
bool GAUSS(Matrix<Number>& A, Vector<Number>& b, Integer n, Trace trace, Integer dependent_column) {
    const bool shown = trace == Trace::shown;
    if (shown) KIIR(A, b, n, words::start);
    for (Integer k = 1; k <= n; ++k) {
        if (k == dependent_column) return false;
        const Integer p = pivot_row(A, n, k);
        if (p == 0) return false;
        if (shown) pivot_message(A, k, p);
        if (p != k) {
            exchange_rows(A, b, n, k, p);
            if (shown) KIIR(A, b, n, words::after_exchange);
        }
        normalise_row(A, b, n, k);
        eliminate_column(A, b, n, k);
        if (shown) KIIR(A, b, n, rt::ShortString(words::step_before) + SZOVEGGE(k) + words::step_after);
    }
    return true;
}

template bool GAUSS(TMATRIX&, TVEKTOR&, Integer, Trace, Integer);
template bool GAUSS(Matrix<Fraction>&, Vector<Fraction>&, Integer, Trace, Integer);

}  // namespace linsys
