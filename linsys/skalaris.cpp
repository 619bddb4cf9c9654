#include "linsys/gauss.h"

namespace linsys {

// Each partial sum evaluated in extended precision and stored as a Real.
template <>
Real SKALARIS(const TVEKTOR& u, const TVEKTOR& v) {
    Real s = 0;
    for (Integer j = 1; j <= MERET; ++j) s = Real(s + rt::Extended(u[j]) * v[j]);
    return s;
}

template <>
Fraction SKALARIS(const Vector<Fraction>& u, const Vector<Fraction>& v) {
    Fraction s = 0;
    for (Integer j = 1; j <= MERET; ++j) s += u[j] * v[j];
    return s;
}

}  // namespace linsys
