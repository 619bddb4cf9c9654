/*
 * Writes the verdict lines: tolerance_question opens a line with its claim and tolerance, and
 * residual and pass_through close it through answer.
 */
#include "linsys/verdicts.h"

#include "linsys/gauss.h"
#include "linsys/paper.h"
#include "linsys/words.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace verdicts {

void tolerance_question(cp437::Text claim) {
    crt::Write(claim);
    if (linsys::paper.exact) {
        crt::Write(linsys::words::exactly);  // the checks of fractions ask for equality
        return;
    }
    // PONTOSSAG is written with nine decimals and no padding.
    crt::WriteReal(rt::Real(linsys::PONTOSSAG), 0, 9);
    crt::Write(linsys::words::tolerance_after);
}

namespace {

// Ends the question's line with "OK.", or with "Nem OK:" and where the check failed.
template <class Where>
void answer(bool holds, Where failed_at) {
    if (holds) {
        crt::Write(linsys::words::holds);
    } else {
        crt::Write(linsys::words::fails);
        // The failure place is written only when the check fails.
        failed_at();
    }
    crt::WriteLn();
}

}  // namespace

void residual(rt::Integer result, rt::Integer size) {
    tolerance_question(linsys::words::residual_claim);
    // A result beyond size means every row held.
    answer(result > size, [&] {
        crt::WriteInt(result);
        crt::Write(".");
    });
}

void pass_through(rt::Integer code, rt::Integer parabolas) {
    tolerance_question(linsys::words::pass_through_claim);
    // The code packs parabola·10 + point. With 2 parabolas the threshold is 30, so code 23 prints
    // "Nem OK:2. parabola, 3. ponton.".
    answer(code > 10 * (parabolas + 1), [&] {
        crt::WriteInt(code / 10);
        crt::Write(linsys::words::failed_parabola);
        crt::WriteInt(code % 10);
        crt::Write(linsys::words::failed_point);
    });
}

}  // namespace verdicts
