// The console programs' words (linsys/words.h) as the console shows them, in UTF-8, for the
// tests to build what they expect of a run.
#pragma once

#include <string>

#include "linsys/words.h"
#include "platform/cp437.h"

namespace testing_support {

inline std::string shown(cp437::Text text) {
    std::string out;
    for (const char byte : text.bytes()) {
        char utf8[4];
        out.append(utf8, cp437::to_utf8(static_cast<unsigned char>(byte), utf8));
    }
    return out;
}

}  // namespace testing_support
