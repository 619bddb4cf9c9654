// What the console programs write in words, each written once: the procedures print these, and
// the tests build what they expect of a run from them, so that a word changed here is changed
// everywhere (the expected transcripts then written anew by scripts/update-expected).
#pragma once

#include "platform/cp437.h"

namespace linsys::words {

// The elimination's trace: the printed systems' titles and heading, and the pivot's line.
inline constexpr cp437::Text start = "Kezdetben.";                       // the system as given
inline constexpr cp437::Text after_exchange = "A sorcsere után."_cp437;  // after a row exchange
inline constexpr cp437::Text step_before = "A(z) ";                      // "A(z) k transzformáció után."
inline constexpr cp437::Text step_after = " transzformáció után."_cp437;
inline constexpr cp437::Text pivot_before = "A(z) ";  // "A(z) k. oszlop legnagyobbja: p (i)"
inline constexpr cp437::Text pivot_after = ". oszlop legnagyobbja:";
inline constexpr cp437::Text matrix_heading = "A-mátrix"_cp437;
inline constexpr cp437::Text vector_heading = "=b-vektor";

// The results: the solution's list and the line of a singular matrix.
inline constexpr cp437::Text solution = "x-vektor:";
inline constexpr cp437::Text singular = "Az együtthatómátrix szinguláris."_cp437;
inline constexpr cp437::Text no_solution = "A rendszernek nincs megoldása."_cp437;  // after it, on the user's data
inline constexpr cp437::Text infinitely_many = "A rendszernek végtelen sok megoldása van."_cp437;

// The verdicts: each claim, the tolerance's word, and the answers.
inline constexpr cp437::Text residual_claim = "Az \"Ax=b\" vektoregyenlet teljesül "_cp437;
inline constexpr cp437::Text pass_through_claim = "A \"parabolák a pontokon átmennek\" állítás teljesül "_cp437;
inline constexpr cp437::Text tolerance_after = "-pontossággal? "_cp437;
inline constexpr cp437::Text exactly = "pontosan? ";  // in place of the tolerance, of exact fractions
inline constexpr cp437::Text holds = "OK.";
inline constexpr cp437::Text fails = "Nem OK:";
inline constexpr cp437::Text failed_parabola = ". parabola, ";  // "Nem OK:j. parabola, k. ponton."
inline constexpr cp437::Text failed_point = ". ponton.";

}  // namespace linsys::words
