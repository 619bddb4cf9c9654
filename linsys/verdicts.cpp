#include "linsys/verdicts.h"

#include "linsys/gauss.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace verdicts {

void tolerance_question(cp437::Text claim) {
    crt::Write(claim);
    crt::WriteReal(rt::Real(linsys::PONTOSSAG), 0, 9);
    crt::Write("-pontossággal? "_cp437);
}

namespace {

// Ends the question's line with "OK.", or with "Nem OK:" and where the check failed.
template <class Where>
void answer(bool holds, Where failed_at) {
    if (holds) {
        crt::Write("OK.");
    } else {
        crt::Write("Nem OK:");
        failed_at();
    }
    crt::WriteLn();
}

}  // namespace

void residual(rt::Integer result, rt::Integer size) {
    tolerance_question("Az \"Ax=b\" vektoregyenlet teljesül "_cp437);
    answer(result > size, [&] {
        crt::WriteInt(result);
        crt::Write(".");
    });
}

void pass_through(rt::Integer code, rt::Integer parabolas) {
    tolerance_question("A \"parabolák a pontokon átmennek\" állítás teljesül "_cp437);
    answer(code > 10 * (parabolas + 1), [&] {
        crt::WriteInt(code / 10);
        crt::Write(". parabola, ");
        crt::WriteInt(code % 10);
        crt::Write(". ponton.");
    });
}

}  // namespace verdicts
