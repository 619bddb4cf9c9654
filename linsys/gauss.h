// Gauss-Jordan elimination with partial pivoting, and the residual check of a solution; of
// Reals, or of exact Fractions where the program computes exactly: the same procedures.
#pragma once

#include "linsys/matrix.h"

namespace linsys {

inline constexpr rt::Extended PONTOSSAG = 1e-9L;  // the tolerance of every check of Reals

enum class Trace { silent, shown };  // shown: print every step and wait for a key after each system

// Reduces A·x = b (size n) in place; true when every column had a pivot, b then holding the
// solution; false when the matrix is singular, A and b as the finished columns left them.
// dependent_column, when known (not 0), is the first column that exact arithmetic finds without
// a pivot: the elimination stops there as at a column of zeros, whatever rounding left in it.
template <class Number>
bool GAUSS(Matrix<Number>& A, Vector<Number>& b, Integer n, Trace trace, Integer dependent_column = 0);

// Exchanges two numbers.
template <class Number>
void CSERE(Number& u, Number& v);

// The scalar product of u and v over the indices 1..MERET.
template <class Number>
Number SKALARIS(const Vector<Number>& u, const Vector<Number>& v);

// The first row i of 1..n whose residual (row i of M)·v − w[i] is not below PONTOSSAG (of
// Fractions: is not 0), or n + 1.
template <class Number>
Integer ELLENORZES(const Matrix<Number>& M, const Vector<Number>& v, const Vector<Number>& w, Integer n);

}  // namespace linsys
