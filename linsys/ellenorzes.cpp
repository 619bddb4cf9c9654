#include "linsys/gauss.h"

#include <cmath>

namespace linsys {

Integer ELLENORZES(const TMATRIX& M, const TVEKTOR& v, const TVEKTOR& w, Integer n) {
    for (Integer i = 1; i <= n; ++i) {
        const rt::Extended d = rt::Extended(SKALARIS(M[i], v)) - w[i];
        if (!(std::fabs(d) < PONTOSSAG)) return i;  // a NaN residual fails too
    }
    return n + 1;
}

}  // namespace linsys
