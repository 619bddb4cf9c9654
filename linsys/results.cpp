#include "linsys/results.h"

#include "linsys/words.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace results {

void list_solution(const linsys::TVEKTOR& x, rt::Integer n, cp437::Text separator) {
    crt::Write(linsys::words::solution);
    crt::WriteLn();
    for (rt::Integer i = 1; i <= n; ++i) {
        crt::WriteInt(i, 3);
        crt::Write(separator);
        crt::WriteReal(x[i], 5, 2);
        crt::WriteLn();
    }
}

void singular() {
    crt::Write(linsys::words::singular);
    crt::WriteLn();
}

}  // namespace results
