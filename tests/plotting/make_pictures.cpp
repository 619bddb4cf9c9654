// make_pictures: draws the golden screens of the graphics programs (tests/plotting/golden/)
// and the README's pictures (docs/) with the headless twin, into the source tree. Run it after a
// change that is meant to alter what the programs show, look at every picture that changed, and
// commit them with the change.
#include <cstdio>
#include <string>

#include "platform/graph/headless.h"
#include "platform/graph/headless_png.h"
#include "tests/support/graphics_programs.h"
#include "tests/support/program_screens.h"

namespace {

const char* current_program;
bool failed = false;

void write(const std::string& path) {
    if (graph::headless::write_png(path.c_str())) return;
    std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
    failed = true;
}

void write_screen(int wait) {
    using namespace plotting_tests;
    write(golden_path(current_program, wait));
    for (const DocsPicture& picture : docs_pictures) {
        if (current_program == std::string(picture.program) && wait == picture.wait)
            write(std::string(source_dir) + "/" + picture.file);
    }
}

}  // namespace

int main() {
    for (const plotting_tests::GraphicsProgram& program : plotting_tests::graphics_programs) {
        current_program = program.name;
        plotting_tests::run_headless(*program.settings, write_screen);
    }
    return failed ? 1 : 0;
}
