/*
 * Runs the stages of the plotting programs, either four built-in functions or the user's own,
 * which read_call parses into user_stages before any window opens. Each stage opens a fresh screen
 * and samples its descriptor into the shared table FT. It then plots FT into panels 1 to 3 as
 * points, polyline and bars, waiting for a key after each one and then closing the window. run
 * stores the settings in program before drawing, because INIC reads them.
 */
#include "programs/plotting/stages.h"

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "programs/common/command_line.h"
#include "programs/plotting/pictures.h"
#include "plotting/plots.h"
#include "plotting/table.h"

namespace stages {

using namespace plotting;

char C;  // each key read; nothing looks at it

namespace {

// descriptor is a reference, so the descriptor must outlive the draw call that uses it.
struct Stage {
    cp437::Text title;
    const TEGYVALTOZOSFV& descriptor;
    Real step;
};

const Stage STAGES[] = {
    {"Sin fv", SINFV, 0.1},
    {"Cos fv", COSFV, 0.1},
    {"Négyzetgyök fv"_cp437, GYOKFV, 1},
    {"Konstans fv", KONSFV, 1},
};

UserStages user_stages;  // the user's functions, read before the window opens

void draw(const Stage& stage) {
    INIC(stage.title);
    FELTOLT(stage.descriptor, stage.step, FT);
    KIRAJZOLP(A[1], FT);
    // The key only paces the panels; panel 4 stays empty.
    C = wincrt::ReadKey();
    KIRAJZOLSZ(A[2], FT);
    C = wincrt::ReadKey();
    KIRAJZOLT(A[3], FT);
    C = wincrt::ReadKey();
    // Closed after every stage, because the next stage's INIC opens a new window.
    graph::CloseGraph();
}

}  // namespace

Call read_call(std::string_view program_name, int argc, char** argv) {
    const command_line::About about = {
        .name = program_name,
        .purpose = "Függvényeket mintavételez táblázatba, és a táblázatokat paneleken rajzolja ki.\n",
        .input = command_line::window_input,
        .data = "Az adatfájl 1–4 függvény, soronként egy, a mezők pontosvesszővel elválasztva: a kifejezés\n"
                "(x függvénye: számok, x, pi, + - * / ^, zárójelek, sin, cos, tan, sqrt, exp, ln, log10, abs),\n"
                "az intervallum eleje és vége, a lépésköz, az y-tartomány alsó és felső határa, végül\n"
                "a cím (elhagyható: akkor a kifejezés a cím). Minden függvény egy szakasz. Például:\n",
        .example = "  x^2 - 1; -2; 2; 0,1; -1; 3; Parabola\n",
        .pictures = pictures::offered,
    };
    const command_line::Data data = command_line::read(about, argc, argv);
    // With no data, a null own makes run draw the built-in stages.
    if (!data.given()) return {nullptr, data.pictures};
    // A fault leaves user_stages as it was, and reject ends the program.
    if (const datatext::Error error = read_functions(data.text, user_stages)) command_line::reject(data, error);
    return {&user_stages, data.pictures};
}

void run(const Settings& settings, const UserStages* own) {
    program = settings;
    if (!own) {
        for (const Stage& stage : STAGES) draw(stage);
        return;
    }
    for (int k = 0; k < own->count; ++k) {
        const UserStage& stage = own->stage[k];
        // The title, descriptor and step are taken from the user's stage, which lives in *own
        // during this call.
        draw({stage.title, stage.descriptor, stage.step});
    }
}

}  // namespace stages
