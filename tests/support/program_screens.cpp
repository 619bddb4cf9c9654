/*
 * Runs graphics programs on the headless graph twin, collects the picture at each wait, and keeps
 * the pictures per program name for the rest of the test process. It also finds a program's
 * settings among graphics_programs and builds the paths of its golden screens.
 */
#include "tests/support/program_screens.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "platform/graph/graph.h"
#include "platform/graph/headless.h"
#include "plotting/stages.h"
#include "tests/support/graphics_programs.h"

namespace plotting_tests {
namespace {

// The look callback is a bare function pointer with no context, so the vector it fills is reached
// through this pointer, which is set only for the length of one run.
std::vector<Picture>* collected = nullptr;

void keep_picture(int) { collected->push_back(testing_support::headless_picture()); }

// The picture at the start of each wait of the program with these settings, in order.
std::vector<Picture> screens_at_waits(const plotting::Settings& settings) {
    std::vector<Picture> screens;
    collected = &screens;
    run_headless(settings, keep_picture);
    collected = nullptr;
    return screens;
}

}  // namespace

void run_headless(const plotting::Settings& settings, void (*look)(int wait), const plotting::UserStages* own) {
    // Resetting before and after gives each run a fresh twin and leaves no callback behind for the
    // next run.
    graph::headless::reset();
    graph::headless::on_wait(look);
    stages::run(settings, own);
    graph::headless::reset();
}

const std::vector<Picture>& screens_of(const std::string& program) {
    static std::map<std::string, std::vector<Picture>> screens;
    auto found = screens.find(program);
    // Only the first call for a name draws; map nodes do not move, so the returned reference stays
    // valid.
    if (found == screens.end()) found = screens.emplace(program, screens_at_waits(settings_of(program))).first;
    return found->second;
}

std::string golden_path(const std::string& program, int wait) {
    char name[32];
    // For wait 3 this gives "-03.png", so quadplot's third screen becomes
    // tests/plotting/golden/quadplot-03.png.
    std::snprintf(name, sizeof name, "-%02d.png", wait);
    return std::string(source_dir) + "/tests/plotting/golden/" + program + name;
}

const plotting::Settings& settings_of(const std::string& program) {
    for (const GraphicsProgram& listed : graphics_programs)
        if (program == listed.name) return *listed.settings;
    throw std::invalid_argument(program + " is no graphics program of programs/list.tsv");
}

}  // namespace plotting_tests
