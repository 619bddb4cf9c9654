// The stages' last pictures in PNG files (--png FOLDER), where the target writes them.
#pragma once

#include <string>
#include <string_view>

namespace stages::pictures {

// Whether the target writes them: --png is offered only where it does.
extern const bool offered;

// Runs the stages with no window and writes the picture at each stage's last wait into
// FOLDER/PROGRAM-K.png, K the stage's number from 1, replacing a file of that name: the exit
// status. A picture that cannot be written ends the program with one line on standard error.
int write(std::string_view program_name, const std::string& folder, void (*run_stages)());

}  // namespace stages::pictures
