#include "linsys/gauss.h"

namespace linsys {

void CSERE(Real& u, Real& v) {
    const Real w = u;
    u = v;
    v = w;
}

}  // namespace linsys
