// The verdict lines that end the console programs.
#pragma once

#include "platform/checked.h"
#include "platform/cp437.h"

namespace verdicts {

// Writes claim, the tolerance and "-pontossággal? " (of exact fractions, "pontosan? "), leaving
// the line open for the verdict.
void tolerance_question(cp437::Text claim);

// The residual check's line: "OK." when result exceeds the system's size, else its first failing row.
void residual(rt::Integer result, rt::Integer size);

// The pass-through check's line: "OK." when code lies past the last of the chain's parabolas,
// else the parabola (code div 10) and the point (code mod 10) it missed.
void pass_through(rt::Integer code, rt::Integer parabolas);

}  // namespace verdicts
