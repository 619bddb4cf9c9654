// The Windows plotting programs' pictures in files (--png FOLDER), under wine: into a folder named
// with accented letters (the wide command line and wide file calls), with no display, the very
// bytes the Linux programs write, on a data file as Notepad saves it too; a folder that is
// missing or no folder refused with status 2.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

namespace {

constexpr int wine_seconds = 60;  // wine's first start in a fresh prefix takes many seconds

Finished run_exe(const std::string& exe, const std::vector<std::string>& arguments) {
    std::vector<std::string> call = {exe};
    call.insert(call.end(), arguments.begin(), arguments.end());
    return run_program(program_paths::wine_run, "/dev/null", "", call, wine_seconds);
}

// Each file of the folder by name, with its bytes.
std::map<std::string, std::string> files_in(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

TEST(WindowsPictures, AreTheLinuxProgramsBytesInAFolderNamedWithAccentedLetters) {
    DataFolder data;
    // As Notepad saves them in "ANSI": Hungarian titles and comments, a gap, a constant field.
    const std::string functions = data.file(
        "függvények-ű.txt",
        own_data_tests::saved_as("# Hőmérséklet és ívhossz\r\nx^2 - 1; -2; 2; 0,1; -1; 3; Parabola – Hőmérséklet\r\n"
                                 "sqrt(x); -1; 4; 0,5; 0; 2 # a negatív x-eknél hézag\r\n"
                                 "sin(x)/x; -2*pi; 2*pi; 0,5; -0,5; 1,2; Ívhossz, Óra, Úszó\r\n",
                                 own_data_tests::Notepad::ansi));
    for (const testing_support::Program& program : testing_support::plotting_programs) {
        for (const std::vector<std::string>& own : {std::vector<std::string>{}, std::vector<std::string>{functions}}) {
            SCOPED_TRACE(std::string(program.name) + (own.empty() ? "" : " " + functions));
            DataFolder linux, windows;
            const std::string folder = windows.path() + "/képek-őszi félév";
            std::filesystem::create_directory(folder);
            std::vector<std::string> arguments = {"--png", linux.path()};
            arguments.insert(arguments.end(), own.begin(), own.end());
            ASSERT_TRUE(exited_with(run_program(program.path, "/dev/null", "", arguments).status, 0));
            arguments[1] = folder;
            const Finished run = run_exe(program.windows_path, arguments);
            EXPECT_TRUE(exited_with(run.status, 0)) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "");
            const auto expected = files_in(linux.path());
            EXPECT_EQ(expected.size(), own.empty() ? 4u : 3u);
            EXPECT_TRUE(files_in(folder) == expected) << "the same files, byte for byte";
        }
    }
}

TEST(WindowsPictures, AFolderThatIsMissingOrNoFolderEndsWithStatus2) {
    DataFolder files;
    const std::string missing = files.path() + "/nincs-ő";
    const std::string file = files.file("kép.txt", "");
    const struct {
        std::string folder;
        std::string err;
    } cases[] = {
        {missing, missing + ": nincs ilyen mappa (a képeknek létező mappa kell)\n"},
        {file, file + ": ez nem mappa\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const Finished run = run_exe(program_paths::windows::quadplot, {"--png", c.folder});
        EXPECT_TRUE(exited_with(run.status, 2));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    EXPECT_EQ(files_in(files.path()).size(), 1u) << "nothing written";
}

}  // namespace
