#include "linsys/gauss.h"

namespace linsys {

Real SKALARIS(const TVEKTOR& u, const TVEKTOR& v) {
    Real s = 0;
    for (Integer j = 1; j <= MERET; ++j) s = Real(s + rt::Extended(u[j]) * v[j]);
    return s;
}

}  // namespace linsys
