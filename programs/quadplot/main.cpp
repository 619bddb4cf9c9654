// quadplot: the sine, the cosine, the square root and the constant 3, or the user's own functions,
// each sampled into a table and drawn as points, as a polyline and as bars.

#include "platform/graph/graph.h"
#include "programs/plotting/stages.h"
#include "programs/quadplot/settings.h"

const plotting::UserStages* own;  // the user's functions; none for the built-in ones

int main(int argc, char** argv) {
    own = stages::read_call("quadplot", argc, argv);
    return graph::run_program([] { stages::run(quadplot_settings, own); });
}
