/*
 * Gives an integer's text, as numfmt::integer writes it, as a ShortString.
 */
#include "linsys/matrix.h"

#include "platform/numfmt.h"

namespace linsys {

rt::ShortString SZOVEGGE(Integer i) { return rt::ShortString(numfmt::integer(i)); }

}  // namespace linsys
