// The screens a plotting program shows, drawn by the headless twin: one at each of its twelve
// waits, and the files they are kept in.
#pragma once

#include <string>
#include <vector>

#include "plotting/read_functions.h"
#include "plotting/screen.h"
#include "tests/support/picture.h"

namespace plotting_tests {

using testing_support::Picture;

// Runs the program with these settings on the headless twin, on its own functions or on the
// user's (own); at the start of each wait (numbered from 1) look sees the picture through
// graph::headless.
void run_headless(const plotting::Settings& settings, void (*look)(int wait),
                  const plotting::UserStages* own = nullptr);

// The picture at the start of each wait, in order, of the graphics program of this name: drawn
// once and kept.
const std::vector<Picture>& screens_of(const std::string& program);

// The checkout's folder, where the golden screens and the README's pictures are (in the build
// tree's source_dir.cpp, the one file that names it, so that the tests compile alike in every clone).
extern const char source_dir[];

// tests/plotting/golden/<program>-<wait, two digits>.png
std::string golden_path(const std::string& program, int wait);

// The README's pictures: docs/quadplot-<stage>.png, each stage at its last wait, and
// docs/quadsketch.png, the first stage at its last wait.
struct DocsPicture {
    const char* file;
    const char* program;
    int wait;
};
inline constexpr DocsPicture docs_pictures[] = {
    {"docs/quadplot-1.png", "quadplot", 3},   {"docs/quadplot-2.png", "quadplot", 6},
    {"docs/quadplot-3.png", "quadplot", 9},   {"docs/quadplot-4.png", "quadplot", 12},
    {"docs/quadsketch.png", "quadsketch", 3},
};

// The settings of the graphics program of this name; an exception for a name that is none.
const plotting::Settings& settings_of(const std::string& program);

}  // namespace plotting_tests
