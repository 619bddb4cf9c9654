// make_transcripts: runs each console program of programs/list.tsv and writes its expected
// transcript into the source tree, tests/expected/<name>.txt, a marker at each wait. Run it
// (scripts/update-expected does) after a change that is meant to alter what a program writes,
// read every line that changed (git diff), and commit the files with the change.
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/recorded.h"

namespace {

using testing_support::Program;

void write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// The run from /dev/null is the transcript; the run with a key at each wait gives the waits, and
// must write the same bytes, as many times as the list says the program waits.
void make_transcript(const Program& program) {
    const testing_support::Finished quiet = testing_support::run_program(program.path);
    if (quiet.status != 0 || !quiet.err.empty())
        throw std::runtime_error(std::string(program.name) + " fails: " + testing_support::how_it_ended(quiet.status) +
                                 ", " + quiet.err);
    const expected::Transcript keyed = testing_support::record_transcript(program.path);
    if (keyed.text != quiet.out)
        throw std::runtime_error(std::string(program.name) + " writes other bytes with its keys from a pipe");
    if (keyed.waits.size() != std::size_t(program.keys))
        throw std::runtime_error(std::string(program.name) + " waits " + std::to_string(keyed.waits.size()) +
                                 " times, programs/list.tsv says " + std::to_string(program.keys));
    write(expected::path_of(program.name), expected::file_of(keyed));
}

}  // namespace

int main() {
    int status = 0;
    for (const Program& program : testing_support::console_programs) {
        try {
            make_transcript(program);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "make_transcripts: %s\n", failure.what());
            status = 1;
        }
    }
    return status;
}
