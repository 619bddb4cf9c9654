// A console program's transcript: what a whole run writes, and how much of it before each wait.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace expected {

struct Transcript {
    std::string text;
    std::vector<std::size_t> waits;  // the bytes of text written before each wait begins, in order

    // What the program has written when wait k (from 1) begins.
    std::string at_wait(std::size_t k) const { return text.substr(0, waits.at(k - 1)); }
};

}  // namespace expected
