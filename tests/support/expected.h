// The console programs' expected transcripts, each kept once, in tests/expected/<name>.txt: the
// bytes a whole run writes with every key from /dev/null, with a marker where each wait begins,
// "⏸ wait N" and a line end (on a line of its own where the wait comes after a line end, as it
// does in the fixed examples; glued to the text where it comes in a line). No program writes ⏸:
// code page 437 has no such character. make_transcripts writes the files from the programs; every
// test of a program's output reads them here (and web/test/support.mjs in the pages' tests).
#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/transcript.h"

namespace expected {

inline constexpr std::string_view marker = "\u23F8 wait ";  // then the wait's number and a line end

extern const char directory[];  // tests/expected/ of the checkout (expected.cpp)

inline std::string path_of(const std::string& name) { return std::string(directory) + "/" + name + ".txt"; }

// The file's text for a transcript: its bytes with each wait's marker.
inline std::string file_of(const Transcript& t) {
    std::string file;
    std::size_t done = 0;
    for (std::size_t k = 0; k < t.waits.size(); ++k) {
        file += t.text.substr(done, t.waits[k] - done);
        file += std::string(marker) + std::to_string(k + 1) + "\n";
        done = t.waits[k];
    }
    return file + t.text.substr(done);
}

// The transcript a file's text holds; an exception when its markers are not the waits 1, 2, … in
// order, each with its line end.
inline Transcript transcript_of(std::string_view file, const std::string& path) {
    Transcript t;
    for (std::size_t at = 0;;) {
        const std::size_t found = file.find(marker, at);
        t.text += file.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at);
        if (found == std::string_view::npos) return t;
        const std::string expected_marker = std::string(marker) + std::to_string(t.waits.size() + 1) + "\n";
        if (file.substr(found, expected_marker.size()) != expected_marker)
            throw std::runtime_error(path + ": the marker of wait " + std::to_string(t.waits.size() + 1) +
                                     " is not where a wait's marker is due");
        t.waits.push_back(t.text.size());
        at = found + expected_marker.size();
    }
}

// The program's transcript; an exception when its file is missing or its markers are amiss.
inline Transcript transcript(const std::string& name) {
    const std::string path = path_of(name);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) throw std::runtime_error(path + " cannot be read; scripts/update-expected writes it");
    return transcript_of(text.str(), path);
}

}  // namespace expected
