/*
 * Prints on the console whether a check holds within linsys::PONTOSSAG. Each verdict first asks
 * the question and then answers OK or says where the check fails.
 */
#include "programs/common/verdicts.h"

#include "linsys/gauss.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace verdicts {

void tolerance_question(cp437::Text claim) {
    crt::Write(claim);
    crt::WriteReal(rt::Real(linsys::PONTOSSAG), 0, 9);
    crt::Write("-pontossággal? "_cp437);
}

void residual(rt::Integer result, rt::Integer size) {
    tolerance_question("Az \"Ax=b\" vektoregyenlet teljesül "_cp437);
    if (result > size) {
        crt::Write("OK.");
    } else {
        crt::Write("Nem OK:");
        crt::WriteInt(result);
        crt::Write(".");
    }
    crt::WriteLn();
}

void pass_through(rt::Integer code, rt::Integer parabolas) {
    tolerance_question("A \"parabolák a pontokon átmennek\" állítás teljesül "_cp437);
    // code packs parabola·10 + point. With 3 parabolas, anything above 40 is OK, and 23 prints
    // parabola 2, point 3.
    if (code > 10 * (parabolas + 1)) {
        crt::Write("OK.");
    } else {
        crt::Write("Nem OK:");
        crt::WriteInt(code / 10);
        crt::Write(". parabola, ");
        crt::WriteInt(code % 10);
        crt::Write(". ponton.");
    }
    crt::WriteLn();
}

}  // namespace verdicts
