// quadsketch: quadplot's screens (its functions or the user's own) under one fixed title and in other colours, each
// panel with the axes of its table and no samples.

#include "platform/graph/graph.h"
#include "plotting/pictures.h"
#include "plotting/stages.h"
#include "programs/quadsketch/settings.h"

stages::Call call;  // the user's functions, if any, and where the pictures go, if asked

int main(int argc, char** argv) {
    call = stages::read_call(PROGRAM_NAME, argc, argv);
    void (*const run_stages)() = [] { stages::run(quadsketch_settings, call.own); };
    if (!call.pictures.empty()) return stages::pictures::write(PROGRAM_NAME, call.pictures, run_stages);
    return graph::run_program(run_stages);
}
