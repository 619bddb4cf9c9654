// A console program's whole run recorded as its expected transcript is kept: what it writes,
// and how much of it before each wait.
#pragma once

#include <string>
#include <vector>

#include "tests/support/transcript.h"

namespace testing_support {

// Runs the program with standard output into a file and one key at each wait from a pipe: a wait
// is the program asleep reading standard input, when all it has written is in the file. Throws
// when the program neither waits nor ends within a minute, or ends with a status other than 0.
// The arguments follow the program's name.
expected::Transcript record_transcript(const std::string& program, const std::vector<std::string>& arguments = {});

}  // namespace testing_support
