// The console programs' expected transcripts, each kept once, in tests/expected/:
// <name>.txt, the bytes a whole run writes with every key from /dev/null, and <name>.waits, a
// line for each wait with the number of those bytes written before it begins (the console
// flushes before every wait). make_transcripts writes both from the programs; every test of a
// program's output reads them here.
#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/transcript.h"

namespace expected {

extern const char directory[];  // tests/expected/ of the checkout (expected.cpp)

inline std::string path_of(const std::string& name, const std::string& extension) {
    return std::string(directory) + "/" + name + extension;
}

// The .waits file's text for these waits.
inline std::string waits_file(const std::vector<std::size_t>& waits) {
    std::string lines;
    for (const std::size_t wait : waits) lines += std::to_string(wait) + "\n";
    return lines;
}

// The whole file, or an exception that says what makes it.
inline std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) throw std::runtime_error(path + " cannot be read; build/tests/programs/make_transcripts writes it");
    return text.str();
}

// The program's transcript; an exception when a file is missing or its waits are not offsets into
// the text in order, each on a line of its own.
inline Transcript transcript(const std::string& name) {
    Transcript t{file_text(path_of(name, ".txt")), {}};
    const std::string waits = file_text(path_of(name, ".waits"));
    std::istringstream lines(waits);
    for (std::size_t wait; lines >> wait;) {
        if (wait > t.text.size() || (!t.waits.empty() && wait < t.waits.back())) break;
        t.waits.push_back(wait);
    }
    if (waits_file(t.waits) != waits)
        throw std::runtime_error(path_of(name, ".waits") + " is not one offset into " + name + ".txt a line, in order");
    return t;
}

}  // namespace expected
