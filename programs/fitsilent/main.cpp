// fitsilent: a closed chain of parabolas through five fixed points or the user's 3 to 5, solved
// without a trace.

#include "linsys/fitting.h"

int main(int argc, char** argv) {
    // The five points here are used when the user gives no data. A closed chain with one parabola
    // fewer than points gives four parabolas through them. With Trace::silent, only the result is
    // printed.
    fitting::run(
        {
            .about =
                {
                    .name = PROGRAM_NAME,
                    .purpose = "Zárt parabolaláncot illeszt pontokra: minden parabola két szomszédos ponton megy át,\n"
                               "a belső pontokban egyenlő meredekséggel; csak az eredményt írja ki.\n",
                    .input = command_line::console_input,
                    .data = fitting::points_format,
                    .example = "  0 1\n"
                               "  1 4\n"
                               "  2 -2\n"
                               "  3 4\n"
                               "  4 1\n",
                    .paper = true,
                },
            .PONTOK = {{{0, 1}, {1, 4}, {2, -2}, {3, 4}, {4, 1}}},
            .layout = fitting::Layout::closed_chain,
            .parabolas_fewer_than_points = 1,
            .trace = linsys::Trace::silent,
        },
        argc, argv);
}
