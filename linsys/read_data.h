// The user's own data for the linear-systems programs, read from their text (a file, a field of a
// page): a system as its augmented matrix, or the points of a chain of parabolas. Each reader
// gives the data or the first fault with its place (datatext::Error, Hungarian).
#pragma once

#include <string_view>

#include "linsys/parabola_chain.h"
#include "platform/data_text.h"

namespace linsys {

inline constexpr int largest_system = 12;  // the most equations the format takes
inline constexpr int fewest_points = 3;
inline constexpr int most_points = 5;

// n equations, one a line: the n coefficients, then the right-hand side, a | before it if the
// writer likes. 1 ≤ n ≤ largest_system, and no more than this build's MAXMERET. As Reals, or as
// exact Fractions, the numbers as written (0,5 is 1/2).
template <class Number>
datatext::Error read_system(std::string_view text, Matrix<Number>& A, Vector<Number>& b, Integer& n);

// fewest_points to most_points points, one a line: x y; as Reals, or as exact Fractions.
template <class Number>
datatext::Error read_points(std::string_view text, Points<Number>& points, Integer& n);

}  // namespace linsys
