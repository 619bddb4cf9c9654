// The Windows programs on the user's own data, under wine: a data file named with accented
// letters (the wide command line and a wide open), the same output as the Linux program on the
// same data, and the answers to bad data and to --help (-h, /?), --version and wrong calls.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/words.h"

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

namespace {

const std::string wine_run = program_paths::wine_run;
constexpr int wine_seconds = 60;  // wine's first start in a fresh prefix takes many seconds

// No display, as in CI: a window program's message box cannot show, and the program ends at once
// after its error. (On the desktop of whoever runs the tests it would wait for a click; the boxes
// are tested in error_seen_test.cpp.)
class NoDisplay : public testing::Environment {
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};
const auto* const no_display = testing::AddGlobalTestEnvironment(new NoDisplay);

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
        EXPECT_TRUE(native.out.ends_with(testing_support::shown(linsys::words::holds) + "\n")) << native.out;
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

// A practice from a file of answers (Windows line ends, a wrong answer, a bad one, an empty one):
// the same bytes as the Linux program's, for the elimination and for the chain.
TEST(WindowsOwnData, APracticeRunsAsOnLinux) {
    DataFolder files;
    const std::string elimination =
        files.file("valaszok.txt", "3\r\n1\r\n1 1/2 0,5 | 2\r\nelső\r\n\r\n0 3/2 3/2 | 3\r\n");
    const std::string chain =
        files.file("lanc.txt", "0 0 1 0 0 0 0 0 0 | 1\r\n1 1 1 0 0 0 0 0 0 | 5\r\n\r\ni\r\n3\r\n");
    const struct {
        const char* exe;
        const char* program;
        const std::string& answers;
    } cases[] = {{program_paths::windows::elimtrace, program_paths::elimtrace, elimination},
                 {program_paths::windows::fittrace, program_paths::fittrace, chain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const Finished native = run_program(c.program, c.answers, "", {"--practice"});
        const Finished windows = run_program(wine_run, c.answers, "", {c.exe, "--practice"}, wine_seconds);
        EXPECT_TRUE(exited_with(windows.status, 0)) << windows.err;
        EXPECT_NE(native.out.find("Eredmény: "), std::string::npos) << native.out;
        EXPECT_EQ(windows.out, native.out);
    }
}

// A system and a titled function as Notepad saves them in each of its encodings, with Hungarian
// comments: the same run, and the same pictures, as the Linux program's on the UTF-8 file.
TEST(WindowsOwnData, NotepadsEncodingsRunAsOnLinux) {
    DataFolder files;
    const std::string system =
        "# Első egyenlet – hőmérséklet\r\n2 1 1 | 4 # első\r\n1 3 2 | 6\r\n1 2 2 | 5 # űrlap\r\n";
    const Finished native =
        run_program(program_paths::elimtrace, "/dev/null", "", {files.file("rendszer.txt", system)});
    for (const auto encoding : {own_data_tests::Notepad::utf8_with_mark, own_data_tests::Notepad::unicode,
                                own_data_tests::Notepad::unicode_big_endian, own_data_tests::Notepad::ansi}) {
        SCOPED_TRACE(int(encoding));
        const Finished windows = run_exe(program_paths::windows::elimtrace,
                                         {files.file("jegyzet.txt", own_data_tests::saved_as(system, encoding))});
        EXPECT_TRUE(exited_with(windows.status, 0)) << windows.err;
        EXPECT_EQ(windows.out, native.out);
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
        {program_paths::windows::elimtrace,
         {files.file("hibás.txt", "1 2x | 3\n")},
         files.path() + "/hibás.txt:1:4: „2x” nem szám"},
        {program_paths::windows::fittrace,
         {files.file("bináris.txt", "0 1\n1 \x81\n")},
         files.path() + "/bináris.txt:2:3: érvénytelen UTF-8"},
        {program_paths::windows::fitsilent,
         {files.path() + "/nincs-ő.txt"},
         files.path() + "/nincs-ő.txt: nincs ilyen fájl\n"},
        {program_paths::windows::elimtrace, {files.path()}, files.path() + ": ez egy mappa, nem fájl\n"},
        {program_paths::windows::elimtrace, {"--bogus"}, "elimtrace: ismeretlen kapcsoló: „--bogus”\n"},
        {program_paths::windows::fitsilent, {"a.txt", "b.txt"}, "fitsilent: csak egy adatfájl adható meg"},
        {program_paths::windows::quadplot,
         {files.file("fv.txt", "x; 1; 0; 0,1; -1; 1\n")},
         files.path() + "/fv.txt:1:7: üres intervallum"},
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
    EXPECT_TRUE(help.out.starts_with("Használat: elimtrace [--fractions | --digits N] [--operations] [FÁJL]\n"))
        << help.out;
    EXPECT_EQ(help.out, run_program(program_paths::elimtrace, "/dev/null", "", {"--help"}).out);
    for (const char* asking : {"/?", "-h"}) {  // Windows' own way, and the short option
        const Finished also = run_exe(program_paths::windows::elimtrace, {asking});
        EXPECT_TRUE(exited_with(also.status, 0)) << asking;
        EXPECT_EQ(also.out, help.out) << asking;
    }
    const Finished named = run_exe(program_paths::windows::elimtrace, {"--", "/?"});
    EXPECT_TRUE(exited_with(named.status, 2));
    EXPECT_EQ(named.err, "/?: nincs ilyen fájl\n") << "after --, /? is a name";
    const Finished version = run_exe(program_paths::windows::fitsilent, {"--version"});
    EXPECT_TRUE(exited_with(version.status, 0));
    EXPECT_EQ(version.out, run_program(program_paths::fitsilent, "/dev/null", "", {"--version"}).out);
}

}  // namespace
