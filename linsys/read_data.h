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
// writer likes. 1 ≤ n ≤ largest_system, and no more than this build's MAXMERET.
datatext::Error read_system(std::string_view text, TMATRIX& A, TVEKTOR& b, Integer& n);

// The first column of the system that read_system took from text which depends on the columns
// before it in exact arithmetic on the numbers as written: there the elimination has no pivot.
// n + 1 when there is none; 0 when the numbers are too long for it to be decided.
Integer first_dependent_column(std::string_view text);

// fewest_points to most_points points, one a line: x y.
datatext::Error read_points(std::string_view text, TPONTOK& points, Integer& n);

}  // namespace linsys
