// quadsketch: quadplot's screens (its functions or the user's own) under one fixed title and in other colours, each panel with the
// axes of its table and no samples.

#include "platform/graph/graph.h"
#include "programs/plotting/stages.h"
#include "programs/quadsketch/settings.h"

const plotting::UserStages* own;  // the user's functions; none for the built-in ones

int main(int argc, char** argv) {
    own = stages::read_call("quadsketch", argc, argv);
    return graph::run_program([] { stages::run(quadsketch_settings, own); });
}
