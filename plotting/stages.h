// The run shared by the two plotting programs: a stage per function, the four built-in ones or
// the user's own, each on a freshly laid-out screen, drawing the function's table into panels 1
// to 3 one after another and waiting for a key after each panel.
#pragma once

#include <string>
#include <string_view>

#include "plotting/read_functions.h"
#include "plotting/screen.h"

namespace stages {

// What the call asks for.
struct Call {
    const plotting::UserStages* own = nullptr;  // the user's stages; none for the built-in ones
    std::string pictures;                       // the folder --png names; none: the window
};

// Reads the call and the functions of the file it names, before any window opens. Ends the
// program on a wrong call, a folder that takes no files, or bad data.
Call read_call(std::string_view program_name, int argc, char** argv);

// The stages of own, or the built-in ones where own is nullptr.
void run(const plotting::Settings& settings, const plotting::UserStages* own = nullptr);

}  // namespace stages
