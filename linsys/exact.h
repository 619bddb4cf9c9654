// What exact arithmetic on a system's numbers says of it. Rounded to Reals, a singular system
// seldom keeps an exact zero pivot: 0,1 has no Real, and dividing by a pivot of 7 does not round
// back; a pivot of about 1e-16 is left, and dividing by it gives a "solution" that means nothing.
// No tolerance can tell that rounding residue from the genuine small pivot of an ill-conditioned
// system (the 12 × 12 Hilbert matrix has one of the same size), so the question is asked of the
// numbers as written, in exact fractions.
#pragma once

#include "linsys/matrix.h"

namespace linsys {

// The exact value of each entry of a matrix or a vector of Reals (rows and columns 1..n).
Matrix<Fraction> exactly(const TMATRIX& A, Integer n);
Vector<Fraction> exactly(const TVEKTOR& b, Integer n);

// How many solutions the system has.
enum class Solutions { one, none, infinitely_many };

struct Analysis {
    Integer dependent_column;  // the first column the elimination finds no pivot in; n + 1: none
    Solutions solutions;
};

// The elimination of the n × n system A·x = b in exact arithmetic: where it first finds a column
// with no pivot, and, going on past such columns, whether b then lies in the columns' span.
Analysis analyse(Matrix<Fraction> A, Vector<Fraction> b, Integer n);

}  // namespace linsys
