// The user's own functions for the plotting programs, read from their text (a file, a field of a
// page): one to four a line, each drawn as one stage. Gives the stages or the first fault with
// its place (datatext::Error, Hungarian).
#pragma once

#include <string_view>

#include "platform/data_text.h"
#include "platform/shortstring.h"
#include "plotting/expression.h"

namespace plotting {

inline constexpr int most_functions = expression::slots;
inline constexpr int longest_title = 78;  // characters: the title line's width inside the frame

// One stage: the function with its interval and y-range, the sampling step, the title (CP437).
struct UserStage {
    TEGYVALTOZOSFV descriptor;
    Real step;
    rt::ShortString title;
};

struct UserStages {
    int count = 0;
    UserStage stage[most_functions];
};

// Each line: expression; start; end; step; lowest y; highest y[; title]. The functions are
// sampled through the stages' FV; data read in full replace those read before, and data with a
// fault change nothing.
datatext::Error read_functions(std::string_view text, UserStages& stages);

}  // namespace plotting
