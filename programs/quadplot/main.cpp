// quadplot: the sine, the cosine, the square root and the constant 3, or the user's own functions,
// each sampled into a table and drawn as points, as a polyline and as bars.

#include "platform/graph/graph.h"
#include "plotting/pictures.h"
#include "plotting/stages.h"
#include "programs/quadplot/settings.h"

stages::Call call;  // the user's functions, if any, and where the pictures go, if asked

int main(int argc, char** argv) {
    call = stages::read_call(PROGRAM_NAME, argc, argv);
    void (*const run_stages)() = [] { stages::run(quadplot_settings, call.own); };
    if (!call.pictures.empty()) return stages::pictures::write(PROGRAM_NAME, call.pictures, run_stages);
    return graph::run_program(run_stages);
}
