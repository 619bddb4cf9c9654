// A square linear system as the console programs hold it, and its printing.
#pragma once

#include "platform/checked.h"
#include "platform/cp437.h"
#include "platform/shortstring.h"
#include "linsys/number.h"

#ifndef LINSYS_MAXMERET
#error "each program sets its capacity LINSYS_MAXMERET (the build does)"
#endif

namespace linsys {

using rt::Integer;
using rt::Real;

inline constexpr Integer MAXMERET = LINSYS_MAXMERET;  // the capacity: 3, 9 or 12

// A right-hand side, a solution or one row; and a matrix, row-major (A[i] is row i, A[i][j] entry
// (i, j)); of Reals, or of exact Fractions (linsys/number.h) where the program computes exactly.
template <class Number>
using Vector = rt::Array<Number, 1, MAXMERET>;
template <class Number>
using Matrix = rt::Array<Vector<Number>, 1, MAXMERET>;
using TVEKTOR = Vector<Real>;
using TMATRIX = Matrix<Real>;

inline Integer MERET = 0;  // the size of the program's system, set by its main procedure

// Prints the augmented system A|b (rows and columns 1..n) under its title, then waits for a key;
// as the program's paper says (linsys/paper.h), the row operations that led to it before it.
template <class Number>
void KIIR(const Matrix<Number>& A, const Vector<Number>& b, Integer n, cp437::Text title);

// The same without the wait, where the student's answers, not keys, move the run on.
template <class Number>
void write_system(const Matrix<Number>& A, const Vector<Number>& b, Integer n, cp437::Text title);

// The decimal text of i in shortest form.
rt::ShortString SZOVEGGE(Integer i);

}  // namespace linsys
