// The Windows programs on the user's own data, under wine: a data file named with accented
// letters (the wide command line and a wide open), the same output as the Linux program on the
// same data, and the answers to bad data and to --help, --version and wrong calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

namespace {

const std::string wine_run = program_paths::wine_run;
constexpr int wine_seconds = 60;  // wine's first start in a fresh prefix takes many seconds

Finished run_exe(const std::string& exe, const std::vector<std::string>& arguments) {
    std::vector<std::string> call = {exe};
    call.insert(call.end(), arguments.begin(), arguments.end());
    return run_program(wine_run, "/dev/null", "", call, wine_seconds);
}

TEST(WindowsOwnData, AFileNamedWithAccentedLettersRunsAsOnLinux) {
    DataFolder files;
    const struct {
        const char* name;
        const char* exe;
        const char* program;
        std::string data;
    } cases[] = {
        {"rendszer-őszi-dolgozat-ű.txt", program_paths::windows::elimtrace, program_paths::elimtrace,
         "\xEF\xBB\xBF# sorcsere kell\r\n0 1 2 | 3\r\n1 0 1 | 1/2\r\n2 1 0 | 0,5\r\n"},
        {"pontok-áéíóöőúüű.txt", program_paths::windows::fittrace, program_paths::fittrace, "0 1\n1 3\n2 7\n3 13\n"},
        {"zárt-lánc.txt", program_paths::windows::fitsilent, program_paths::fitsilent, "0 1\n1 2\n2 5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = files.file(c.name, c.data);
        const Finished native = run_program(c.program, "/dev/null", "", {file});
        const Finished windows = run_exe(c.exe, {file});
        EXPECT_TRUE(exited_with(windows.status, 0)) << windows.err;
        EXPECT_NE(native.out.find("x-vektor:"), std::string::npos) << native.out;
        EXPECT_EQ(windows.out, native.out);
        EXPECT_EQ(windows.err, "");
    }
}

TEST(WindowsOwnData, TheExampleFilesRunAsTheFixedExample) {
    for (const testing_support::Program& program : testing_support::console_programs) {
        SCOPED_TRACE(program.name);
        const std::string file = std::string(program_paths::source_dir) + "/programs/" + program.name + "/example.txt";
        const Finished run = run_exe(program.windows_path, {file});
        EXPECT_TRUE(exited_with(run.status, 0));
        EXPECT_EQ(run.out, expected::transcript(program.name).text);
    }
}

TEST(WindowsOwnData, BadDataAndWrongCallsEndWithStatus2AndOneLine) {
    DataFolder files;
    const struct {
        const char* exe;
        std::vector<std::string> arguments;
        std::string err;  // what standard error starts with
    } cases[] = {
        {program_paths::windows::elimtrace, {files.file("üres.txt", "")}, files.path() + "/üres.txt:1:1: üres adat"},
        {program_paths::windows::elimtrace, {files.file("hibás.txt", "1 2x | 3\n")}, files.path() + "/hibás.txt:1:4: „2x” nem szám"},
        {program_paths::windows::fittrace, {files.file("bináris.txt", "0 1\n1 \xff\n")}, files.path() + "/bináris.txt:2:3: érvénytelen UTF-8"},
        {program_paths::windows::fitsilent, {files.path() + "/nincs-ő.txt"}, files.path() + "/nincs-ő.txt: nincs ilyen fájl\n"},
        {program_paths::windows::elimtrace, {files.path()}, files.path() + ": ez egy mappa, nem fájl\n"},
        {program_paths::windows::elimtrace, {"--bogus"}, "elimtrace: ismeretlen kapcsoló: „--bogus”\n"},
        {program_paths::windows::fitsilent, {"a.txt", "b.txt"}, "fitsilent: csak egy adatfájl adható meg"},
        {program_paths::windows::quadplot, {files.file("fv.txt", "x; 1; 0; 0,1; -1; 1\n")}, files.path() + "/fv.txt:1:7: üres intervallum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exe + (" " + c.arguments[0]));
        const Finished run = run_exe(c.exe, c.arguments);
        EXPECT_TRUE(exited_with(run.status, 2));
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
}

TEST(WindowsOwnData, HelpAndVersionAnswerWithStatus0) {
    const Finished help = run_exe(program_paths::windows::elimtrace, {"--help"});
    EXPECT_TRUE(exited_with(help.status, 0));
    EXPECT_TRUE(help.out.starts_with("Használat: elimtrace [FÁJL]\n")) << help.out;
    EXPECT_EQ(help.out, run_program(program_paths::elimtrace, "/dev/null", "", {"--help"}).out);
    const Finished version = run_exe(program_paths::windows::fitsilent, {"--version"});
    EXPECT_TRUE(exited_with(version.status, 0));
    EXPECT_EQ(version.out, run_program(program_paths::fitsilent, "/dev/null", "", {"--version"}).out);
}

}  // namespace
