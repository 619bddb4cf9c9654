// Whether every parabola of a solved chain passes through its points, to PONTOSSAG (of Fractions:
// exactly).
// The result is 10·parabola + point of the first miss; past the last parabola when all pass
// (45 for five points in the three-point start, 55 in the closed chain).
#pragma once

#include "linsys/parabola_chain.h"

namespace linsys {

namespace three_point_start {
template <class Number>
Integer ATMENES(const Points<Number>& points, Integer n, const Vector<Number>& solution);
}

namespace closed_chain {
template <class Number>
Integer ATMENES(const Points<Number>& points, Integer n, const Vector<Number>& solution);
}

}  // namespace linsys
