// The steps of the elimination, one column's at a time, which the trace, the silent run and the
// student's practice take alike; each notes its row operations for the paper (linsys/paper.h).
#pragma once

#include "linsys/matrix.h"

namespace linsys {

// The row of the largest |A[i, k]| for i = k..n, the uppermost among equals; 0 when all are zero.
template <class Number>
Integer pivot_row(const Matrix<Number>& A, Integer n, Integer k);

// Rows k and p exchanged.
template <class Number>
void exchange_rows(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k, Integer p);

// Row k times the reciprocal of its pivot, so the pivot becomes 1.
template <class Number>
void normalise_row(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k);

// Multiples of row k subtracted from every other row, above and below, clearing column k.
template <class Number>
void eliminate_column(Matrix<Number>& A, Vector<Number>& b, Integer n, Integer k);

}  // namespace linsys
