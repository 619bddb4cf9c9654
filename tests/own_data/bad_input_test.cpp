// Whatever a data file holds or a call asks, the programs answer in Hungarian on standard error,
// with the fault's place, write nothing on standard output and end with status 2; --help and
// --version answer on standard output with status 0.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/utf8.h"
#include "tests/own_data/data_files.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

namespace {

// Markers for BadInput::data: missing runs the program on a path in the folder that is never
// written, and folder runs it on the folder itself.
constexpr char missing[] = "(missing)";
constexpr char folder[] = "(folder)";

struct BadInput {
    const char* program;
    std::string data;   // the file's text, or missing, or folder
    const char* place;  // LINE:COLUMN, or "" where the file as a whole is at fault
    const char* words;  // a part of the message
};

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// n equations of n + 1 numbers each.
std::string system_of(int n) { return repeated(repeated("1 ", n) + "| 1\n", n); }

// An unknown name fails the test but is returned as it stands, so the run goes on and its own
// checks fail too.
std::string program_path(const std::string& name) {
    for (const testing_support::Program& program : program_paths::listed)
        if (name == program.name) return program.path;
    ADD_FAILURE() << name << " is no program of programs/list.tsv";
    return name;
}

// What the message starts with: FILE:LINE:COLUMN:, or FILE: where the place is "".
std::string start_of_message(const std::string& file, const std::string& place) {
    // Faults of the file as a whole, such as a missing file, carry no line and column.
    if (place.empty()) return file + ": ";
    return file + ":" + place + ": ";
}

TEST(BadInput, EndsWithItsPlaceOnStandardErrorAndNothingElse) {
    // Places are LINE:COLUMN of the first character at fault, counted from 1. In system_of(13), "1
    // " twelve times fills 24 columns, so the 13th coefficient starts at column 25. In "1 2x | 3",
    // the bad word starts at column 4. The binary case is given an explicit length so that the NUL
    // inside the literal stays in the text.
    const BadInput cases[] = {
        {"elimtrace", "", "1:1", "üres adat"},
        {"elimtrace", "# csak megjegyzés\n\n", "1:1", "üres adat"},
        {"elimtrace", missing, "", "nincs ilyen fájl"},
        {"elimtrace", folder, "", "mappa"},
        {"elimtrace", "1 2 | 3\n4 | 5\n", "2:3", "kevés együttható"},
        {"elimtrace", "1 2 | 3\n4 5 6 7 | 8\n", "2:5", "túl sok együttható"},
        {"elimtrace", "1 2 | 3\n4 5 6 7\n", "2:7", "túl sok szám"},
        {"elimtrace", "1 2 | 3\n4 5 | 6 egyenlet\n", "2:9", "a jobb oldal után"},
        {"elimtrace", "1 2 | 3\n4 5 | 6\n7 8 | 9\n", "3:1", "túl sok egyenlet"},
        {"elimtrace", system_of(13), "1:25", "túl sok ismeretlen"},
        {"elimtrace", "1 2x | 3\n", "1:4", "nem szám"},
        {"elimtrace", "1 --1 | 3\n", "1:4", "nem szám"},
        {"elimtrace", "1 1..2 | 3\n", "1:5", "nem szám"},
        {"elimtrace", "1/0 | 3\n", "1:3", "nevezője nulla"},
        {"elimtrace", "1e400 | 3\n", "1:1", "túl nagy szám"},
        {"elimtrace", "nan | 3\n", "1:1", "nem szám"},
        {"elimtrace", "1 | inf\n", "1:5", "nem szám"},
        {"elimtrace", repeated("1 ", 500000) + "| 1\n", "1:1001", "túl hosszú sor"},
        {"elimtrace", std::string("1 \0\x01\x02 | 3\n", 11), "1:3", "bináris adat"},
        {"elimtrace", "1 2 | \x81\n", "1:7", "UTF-8"},
        {"elimtrace", repeated("# " + repeated("x", 990) + "\n", 1100), "", "túl nagy fájl"},
        {"fittrace", "0 1\n1 4\n", "2:4", "kevés pont"},
        {"fittrace", "0 1\n1 4\n2 1\n3 4\n4 1\n5 4\n", "6:1", "túl sok pont"},
        {"fitsilent", "0 1\n1 4 2\n2 1\n", "2:5", "túl sok szám"},
        {"fitsilent", "0 1\n1\n2 1\n", "2:2", "kevés szám"},
        {"fitsilent", "0 1\n1 4,5,6\n2 1\n", "2:6", "nem szám"},
        {"quadplot", "", "1:1", "üres adat"},
        {"quadplot", "sin(x; -1; 1; 0,1; -1; 1\n", "1:6", "zárójel"},
        {"quadplot", "foo(x); -1; 1; 0,1; -1; 1\n", "1:1", "foo"},
        {"quadplot", "x; -1; 1; 0; -1; 1\n", "1:11", "lépésköz"},
        {"quadplot", "x; -1; 1; -0,5; -1; 1\n", "1:11", "lépésköz"},
        {"quadplot", "x; 1; -1; 0,1; -1; 1\n", "1:7", "üres intervallum"},
        {"quadsketch", "x; 1; 1; 1; 0; 1\n", "1:7", "egyetlen pont"},
        {"quadplot", "x; 0; 1; 2; 0; 1\n", "1:10", "csak egy mintapont"},
        {"quadplot", "x; -1; 1; 0,1; 1; 1\n", "1:19", "üres y-tartomány"},
        {"quadplot", "x; 0; 1000000; 0,001; -1; 1\n", "1:16", "túl sok mintapont"},
        {"quadplot", "x; -1; 1; 0,1; -1\n", "1:18", "kevés mező"},
        {"quadplot", repeated("x; -1; 1; 0,1; -1; 1\n", 5), "5:1", "túl sok függvény"},
        {"quadsketch", "sqrt(x) x; 0; 1; 0,1; 0; 1\n", "1:9", "váratlan"},
        {"quadplot", "ln(x); -2; -1; 0,1; -1; 1\n", "1:1", "egyik mintapontjában sincs értéke"},
        {"quadplot", "sin(x); -pi; pi; 0,1; -1; x\n", "1:27", "itt nem állhat x"},
        {"quadplot", "x; 0; 1; 0,1; 0; 1; Kör ½\n", "1:25", "betűkészletében"},
    };
    // One folder serves all cases and is removed with its files when the test ends.
    DataFolder files;
    int number = 0;
    for (const BadInput& c : cases) {
        // Each case gets its own numbered file name, so the start of each message shows it came
        // from this case's file.
        const std::string name = "adat-" + std::to_string(++number) + ".txt";
        // Only the first 60 characters of the data go into the trace, since one case's text is
        // about a megabyte long.
        SCOPED_TRACE(std::string(c.program) + " " + name + ": " + std::string(c.data, 0, 60));
        const std::string path = c.data == missing  ? files.path() + "/nincs.txt"
                                 : c.data == folder ? files.path()
                                                    : files.file(name, c.data);
        // The data file's path is the program's only argument.
        const Finished run = run_program(program_path(c.program), "/dev/null", "", {path});
        EXPECT_TRUE(exited_with(run.status, 2));
        EXPECT_EQ(run.out, "");
        // The message must begin with the path exactly as it was passed, then the place and ": ".
        EXPECT_TRUE(run.err.starts_with(start_of_message(path, c.place))) << run.err;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
        // The first newline must be the last character, so the whole message is one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

struct Call {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // what standard output starts with
    const char* err;  // a part of standard error, where the call is wrong
};

// Every listed program gets the same calls. Failing calls must end with status 2 and nothing on
// standard output, and --help and --version with status 0 and nothing on standard error.
TEST(Call, AnswersAsCommandLinePrograms) {
    for (const testing_support::Program& program : program_paths::listed) {
        const std::string name = program.name;
        // --help wins when given with --version. After "--", the word --help is a file name, so it
        // is reported as a missing file.
        const Call calls[] = {
            {{"--help"}, 0, "Használat: ", ""},
            {{"--version"}, 0, "", ""},
            {{"--help", "--version"}, 0, "Használat: ", ""},
            {{"--bogus"}, 2, "", "ismeretlen kapcsoló: „--bogus”"},
            {{"-x"}, 2, "", "ismeretlen kapcsoló: „-x”"},
            {{"a.txt", "b.txt"}, 2, "", "csak egy adatfájl adható meg, ez a második: „b.txt”"},
            {{""}, 2, "", "üres fájlnév"},
            {{"--", "--help"}, 2, "", "--help: nincs ilyen fájl\n"},
        };
        for (const Call& call : calls) {
            SCOPED_TRACE(name + " " + call.arguments[0]);
            const Finished run = run_program(program.path, "/dev/null", "", call.arguments);
            EXPECT_TRUE(exited_with(run.status, call.status));
            EXPECT_TRUE(run.out.starts_with(call.out)) << run.out;
            if (call.status != 0) {
                EXPECT_EQ(run.out, "");
                EXPECT_NE(run.err.find(call.err), std::string::npos) << run.err;
            } else {
                EXPECT_EQ(run.err, "");
            }
            // Every failing call except the one after "--" must point the user to "name --help".
            if (call.status == 2 && call.arguments[0] != "--") {
                EXPECT_NE(run.err.find("„" + name + " --help”"), std::string::npos) << "points to --help";
            }
        }
        const Finished help = run_program(program.path, "/dev/null", "", {"--help"});
        // The graphics programs also write their pictures into a folder, where the target can; the
        // console programs show their numbers as on paper when asked.
        const bool pictures = help.out.starts_with("Használat: " + name + " [--png MAPPA]");
        // Graphics programs list --png only when they offer it. Console programs list the number
        // forms and --operations, plus a second usage line for --practice.
        const std::string options = program.kind == program_paths::Kind::graphics
                                        ? (pictures ? " [--png MAPPA]" : "")
                                        : " [--fractions | --digits N] [--operations]";
        const std::string practice = program.kind == program_paths::Kind::console
                                         ? "     vagy: " + name + " --practice [--fractions | --digits N] [FÁJL]\n"
                                         : "";
        EXPECT_TRUE(help.out.starts_with("Használat: " + name + options + " [FÁJL]\n" + practice)) << help.out;
        // Together with the next check, every graphics program must offer --png, and no console
        // program may mention it anywhere in its help.
        EXPECT_EQ(pictures, program.kind == program_paths::Kind::graphics) << help.out;
        EXPECT_EQ(help.out.find("--png") != std::string::npos, pictures) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_NE(help.out.find("  -h, --help "), std::string::npos) << help.out;
        EXPECT_EQ(run_program(program.path, "/dev/null", "", {"-h"}).out, help.out) << "-h is --help";
        std::istringstream lines(help.out);
        // utf8::characters counts characters rather than bytes, so an accented letter of several
        // bytes takes one column.
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(utf8::characters(line), 79u) << "a console of 80 columns shows it whole: " << line;
        const Finished version = run_program(program.path, "/dev/null", "", {"--version"});
        // NUMTEACH_VERSION is joined to the literals around it, so it must expand to a string
        // literal. The version line is the name, "(numteach)" and the version.
        EXPECT_TRUE(version.out.starts_with(name + " (numteach) " NUMTEACH_VERSION "\n")) << version.out;
        EXPECT_NE(version.out.find("MIT"), std::string::npos);
    }
}

}  // namespace
