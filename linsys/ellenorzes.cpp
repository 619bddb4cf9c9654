#include "linsys/gauss.h"

#include <cmath>

namespace linsys {

template <>
Integer ELLENORZES(const TMATRIX& M, const TVEKTOR& v, const TVEKTOR& w, Integer n) {
    for (Integer i = 1; i <= n; ++i) {
        const rt::Extended d = rt::Extended(SKALARIS(M[i], v)) - w[i];
        if (!(std::fabs(d) < PONTOSSAG)) return i;  // a NaN residual fails too
    }
    return n + 1;
}

// Exactly: a row passes when its residual is 0.
template <>
Integer ELLENORZES(const Matrix<Fraction>& M, const Vector<Fraction>& v, const Vector<Fraction>& w, Integer n) {
    for (Integer i = 1; i <= n; ++i)
        if (SKALARIS(M[i], v) != w[i]) return i;
    return n + 1;
}

}  // namespace linsys
