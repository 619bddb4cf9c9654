/*
 * Runs the plotting stages, either the four built-in functions or the user's own. read_call parses
 * the data text into user_stages before any window opens, and run goes through the stages with
 * draw. draw opens a fresh screen with INIC and samples the descriptor into the shared table FT
 * with FELTOLT. It then plots FT into panels 1 to 3 as points, polyline and bars, calling describe
 * after each panel and waiting for a key. run first copies the settings into the global program,
 * which INIC and describe read, so it must come before any draw.
 */
#include "plotting/stages.h"

#include <string>

#include "platform/cp437.h"
#include "platform/graph/graph.h"
#include "platform/command_line.h"
#include "plotting/expression.h"
#include "plotting/pictures.h"
#include "plotting/plots.h"
#include "plotting/table.h"

namespace stages {

using namespace plotting;

char C;  // each key read; nothing looks at it

namespace {

// descriptor is a reference and function a view, so whatever they name must outlive the draw call
// that uses the Stage.
struct Stage {
    cp437::Text title;
    const TEGYVALTOZOSFV& descriptor;
    Real step;
    std::string_view function;  // in words, for the picture's description
};

// With the descriptors' intervals these steps give 63 samples for sine and cosine, 101 for the
// square root and 151 for the constant, all within MAXN. For the sine, −π + 62·0.1 ≈ 3.058 is
// still ≤ π.
const Stage STAGES[] = {
    {"Sin fv", SINFV, 0.1, "szinuszfüggvény"},
    {"Cos fv", COSFV, 0.1, "koszinuszfüggvény"},
    {"Négyzetgyök fv"_cp437, GYOKFV, 1, "négyzetgyökfüggvény"},
    {"Konstans fv", KONSFV, 1, "konstans függvény (3)"},
};

// Static storage, so the pointer that read_call returns stays valid for the whole run.
UserStages user_stages;  // the user's functions, read before the window opens

// Tells the window what panel I now shows, for a window that can say it in words or sound.
void describe(const Stage& stage, Integer I, graph::Shows shows) {
    // Reads FT, so this must follow FELTOLT for the same stage.
    const TEGYVALTOZOSFV& F = stage.descriptor;
    // When the program plots no samples, the panel is reported as axes only, whatever the caller
    // passed. x and y point at element 1 because the table is 1-based.
    graph::describe({
        .function = stage.function,
        .title = program.fixed_title.empty() ? stage.title : program.fixed_title,  // as INIC writes it
        .panel = I,
        .panels = 4,
        .shows = program.plots_samples ? shows : graph::Shows::axes,
        .from = F.TOL,
        .to = F.IG,
        .step = stage.step,
        .lowest = FT.MINY,
        .highest = FT.MAXY,
        .samples = FT.N,
        .x = &FT.X[1],
        .y = &FT.Y[1],
    });
}

void draw(const Stage& stage) {
    INIC(stage.title);
    FELTOLT(stage.descriptor, stage.step, FT);
    KIRAJZOLP(A[1], FT);
    describe(stage, 1, graph::Shows::points);
    // Waiting here lets each panel be seen before the next one is drawn. Panel 4 stays empty.
    C = wincrt::ReadKey();
    KIRAJZOLSZ(A[2], FT);
    describe(stage, 2, graph::Shows::polyline);
    C = wincrt::ReadKey();
    KIRAJZOLT(A[3], FT);
    describe(stage, 3, graph::Shows::bars);
    C = wincrt::ReadKey();
    // The window is closed after every stage, because the next stage's INIC opens and lays out a
    // new one.
    graph::CloseGraph();
}

}  // namespace

Call read_call(std::string_view program_name, int argc, char** argv) {
    // Static because the text is built at run time from expression::function_names(), and it is
    // built once.
    static const std::string data_format =
        "Az adatfájl 1–4 függvény, soronként egy, a mezők pontosvesszővel elválasztva: a kifejezés\n"
        "(x függvénye: számok, x, pi, + - * / ^, zárójelek és függvények), az intervallum eleje és\n"
        "vége, a lépésköz, az y-tartomány alsó és felső határa (számok vagy x nélküli kifejezések,\n"
        "például -pi vagy pi/2), végül a cím (elhagyható: akkor a kifejezés a cím; benne a # is betű).\n"
        "Ahol a függvénynek nincs értéke, ott a rajzon hézag marad. Minden függvény egy szakasz.\n"
        "A kifejezés függvényei: " +
        expression::function_names() + ".\nPéldául:\n";
    const command_line::About about = {
        .name = program_name,
        .purpose = "Függvényeket mintavételez táblázatba, és a táblázatokat paneleken rajzolja ki.\n",
        .input = command_line::window_input,
        .data = data_format,
        .example =
            "  x^2 - 1; -2; 2; 0,1; -1; 3; Parabola\n"
            "  sin(x)/x; -2*pi; 2*pi; 0,1; -0,5; 1,2; Első függvény\n",
        .pictures = pictures::offered,
    };
    const command_line::Data data = command_line::read(about, argc, argv);
    // With no data, a null own selects the built-in stages in run.
    if (!data.given()) return {nullptr, data.pictures};
    // On a fault, read_functions leaves user_stages unchanged and reject ends the program.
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
        // This string lives until the end of the loop body, which outlasts draw and keeps the
        // Stage's view valid.
        const std::string function = std::string(expression::written(k)) + " függvény";
        draw({stage.title, stage.descriptor, stage.step, function});
    }
}

}  // namespace stages
