// fittrace: a chain of parabolas through five fixed points or the user's 3 to 5, the first through
// three of them, each later one continuing the slope of its predecessor; the elimination is shown
// step by step.

#include "linsys/fitting.h"

int main(int argc, char** argv) {
    fitting::run(
        {
            .about =
                {
                    .name = PROGRAM_NAME,
                    .purpose =
                        "Parabolaláncot illeszt pontokra: az első parabola az első három ponton megy át, minden\n"
                        "további a következő kettőn, az előző meredekségével folytatva; a megoldást lépésről lépésre "
                        "mutatja.\n",
                    .input = command_line::console_input,
                    .data = fitting::points_format,
                    .example = "  0 1\n"
                               "  1 4\n"
                               "  2 1\n"
                               "  3 4\n"
                               "  4 1\n",
                    .paper = true,
                },
            .PONTOK = {{{0, 1}, {1, 4}, {2, 1}, {3, 4}, {4, 1}}},
            .layout = fitting::Layout::three_point_start,
            .parabolas_fewer_than_points = 2,
            .trace = linsys::Trace::shown,
        },
        argc, argv);
}
