// A picture as the headless twin draws it, to be compared with another or with what a window
// shows: 640 × 480 colour numbers, row by row from the top left.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graph/headless.h"

namespace testing_support {

using Picture = std::vector<std::uint8_t>;

// The headless twin's picture as it is now.
inline Picture headless_picture() {
    const std::uint8_t* first = graph::headless::framebuffer();
    return {first, first + graph::headless::width * graph::headless::height};
}

}  // namespace testing_support
