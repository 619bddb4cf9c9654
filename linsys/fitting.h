// The run shared by the two fitting programs: build the parabola chain's system from the
// program's points or the user's, solve it, list the coefficients and print both verdicts.
#pragma once

#include "linsys/gauss.h"
#include "linsys/parabola_chain.h"
#include "platform/command_line.h"

namespace fitting {

using linsys::Integer;
using linsys::TPONTOK;

// The chain's layout: a three-point start (fittrace's) or a closed chain (fitsilent's).
enum class Layout { three_point_start, closed_chain };

// The points' format, as both programs' --help gives it before its own example.
inline constexpr std::string_view points_format =
    "Az adatfájl 3–5 pont, soronként egy, „x y” alakban, abban a sorrendben, ahogy a lánc\n"
    "sorra veszi őket. Például:\n";

// What makes one fitting program differ from the other.
struct Settings {
    command_line::About about;
    TPONTOK PONTOK;  // the fixed example's five points
    Layout layout;
    int parabolas_fewer_than_points;  // q = n − this: 2 in the three-point start, 1 in the closed chain
    linsys::Trace trace;
};

// Runs on the points of the file the call names, or on the fixed example's.
void run(const Settings& program, int argc, char** argv);

}  // namespace fitting
