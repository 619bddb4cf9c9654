/*
 * Swaps through a copy of u, for the Real and Fraction types that exchange_rows swaps.
 */
#include "linsys/gauss.h"

namespace linsys {

template <class Number>
void CSERE(Number& u, Number& v) {
    const Number w = u;
    u = v;
    v = w;
}

template void CSERE(Real&, Real&);
template void CSERE(Fraction&, Fraction&);

}  // namespace linsys
