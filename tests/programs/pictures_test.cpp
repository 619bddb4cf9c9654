// The plotting programs' pictures in files (--png FOLDER): run as a teacher runs them, with no
// display, each stage's last picture lands in the folder as the golden screen of that wait, in
// the same bytes every time, a file replaced only whole; a wrong call writes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/graph/headless_png.h"
#include "plotting/read_functions.h"
#include "tests/own_data/data_files.h"
#include "tests/support/process.h"
#include "tests/support/program_screens.h"
#include "tests/support/programs.h"

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::Picture;
using testing_support::Program;

namespace {

// What the folder holds, by name.
std::set<std::string> names_in(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Picture decoded(const std::string& path) { return graph::headless::read_png(path.c_str()); }

// The types of a PNG file's chunks, in order ("" after bytes that are no PNG).
std::vector<std::string> chunk_types(const std::string& png) {
    std::vector<std::string> types;
    if (!png.starts_with("\x89PNG\r\n\x1a\n")) return {""};
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(png[at + i])); };
        const std::uint32_t length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        types.push_back(png.substr(at + 4, 4));
        at += 12 + std::size_t(length);
    }
    return types;
}

std::string program_path(const std::string& name) {
    for (const Program& program : program_paths::listed)
        if (name == program.name) return program.path;
    ADD_FAILURE() << name << " is no program of programs/list.tsv";
    return name;
}

// Runs the program as from a terminal with no display at all.
Finished run(const std::string& program, const std::vector<std::string>& arguments) {
    return testing_support::run_program(program, "/dev/null", "", arguments);
}

std::set<std::string> numbered(const std::string& program, int count) {
    std::set<std::string> names;
    for (int k = 1; k <= count; ++k) names.insert(program + "-" + std::to_string(k) + ".png");
    return names;
}

class Pictures : public testing::TestWithParam<Program> {
protected:
    static void SetUpTestSuite() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
};

TEST_P(Pictures, AreTheGoldenScreensAtEachStagesLastWaitWithNoDisplay) {
    const std::string name = GetParam().name;
    DataFolder folder;
    const Finished done = run(GetParam().path, {"--png", folder.path()});
    EXPECT_TRUE(exited_with(done.status, 0)) << done.err;
    EXPECT_EQ(done.out, "");
    EXPECT_EQ(done.err, "");
    ASSERT_EQ(names_in(folder.path()), numbered(name, 4));
    for (int stage = 1; stage <= 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const Picture written = decoded(folder.path() + "/" + name + "-" + std::to_string(stage) + ".png");
        ASSERT_FALSE(written.empty()) << "not a 640 × 480 PNG of the sixteen colours";
        const Picture golden = decoded(plotting_tests::golden_path(name, 3 * stage));
        EXPECT_TRUE(written == golden);
    }
}

TEST_P(Pictures, AreTheSameBytesEveryTimeAndReplaceOnlyWholeFiles) {
    const std::string name = GetParam().name;
    DataFolder first, second;
    ASSERT_TRUE(exited_with(run(GetParam().path, {"--png=" + first.path() + "/"}).status, 0));
    // An old picture with a second name: replaced by a new file, the old one's bytes untouched,
    // as a rename leaves them; a file of another name stays.
    const std::string old_picture = second.file(name + "-1.png", "old picture");
    ASSERT_EQ(link(old_picture.c_str(), (second.path() + "/kept.png").c_str()), 0);
    second.file("notes.txt", "mine");
    ASSERT_TRUE(exited_with(run(GetParam().path, {"--png", second.path()}).status, 0));
    std::set<std::string> expected = numbered(name, 4);
    expected.insert({"kept.png", "notes.txt"});
    EXPECT_EQ(names_in(second.path()), expected) << "no temporary file is left behind";
    for (const std::string& picture : numbered(name, 4)) {
        const std::string bytes = bytes_of(first.path() + "/" + picture);
        EXPECT_EQ(bytes, bytes_of(second.path() + "/" + picture)) << picture;
        // The picture and its colours alone: nothing that changes from run to run, as a time or a
        // text chunk would.
        const std::set<std::string> fixed = {"IHDR", "sRGB", "PLTE", "IDAT", "IEND"};
        for (const std::string& type : chunk_types(bytes)) EXPECT_TRUE(fixed.contains(type)) << picture << ": " << type;
    }
    EXPECT_EQ(bytes_of(second.path() + "/kept.png"), "old picture");
    EXPECT_EQ(bytes_of(second.path() + "/notes.txt"), "mine");
}

INSTANTIATE_TEST_SUITE_P(Plotting, Pictures, testing::ValuesIn(testing_support::plotting_programs),
                         testing_support::program_name);

// The user's two functions give two pictures, in the file's order, each the screen the headless
// twin draws at that stage's last wait.
std::vector<Picture> last_pictures;

void keep_each_stages_last(int wait) {
    if (wait % 3 == 0) last_pictures.push_back(testing_support::headless_picture());
}

TEST(OwnPictures, AreTheUserStagesInTheFilesOrder) {
    unsetenv("DISPLAY");
    const std::string functions = "x^2 - 1; -2; 2; 0,1; -1; 3; Parabola\nsqrt(x); 0; 4; 0,5; 0; 2\n";
    plotting::UserStages own;
    ASSERT_FALSE(plotting::read_functions(functions, own));
    last_pictures.clear();
    plotting_tests::run_headless(plotting_tests::settings_of("quadplot"), keep_each_stages_last, &own);
    ASSERT_EQ(last_pictures.size(), 2u);
    DataFolder folder, data;
    const std::string file = data.file("fuggvenyek.txt", functions);
    const Finished done = run(program_path("quadplot"), {file, "--png", folder.path()});
    EXPECT_TRUE(exited_with(done.status, 0)) << done.err;
    ASSERT_EQ(names_in(folder.path()), numbered("quadplot", 2));
    EXPECT_TRUE(decoded(folder.path() + "/quadplot-1.png") == last_pictures[0]);
    EXPECT_TRUE(decoded(folder.path() + "/quadplot-2.png") == last_pictures[1]);
    EXPECT_FALSE(last_pictures[0] == last_pictures[1]);
}

// A picture that cannot be written (its name is a folder's) ends the run with the file's name and
// status 2; the pictures before it are whole, and nothing half-written is left.
TEST(OwnPictures, ThatCannotBeWrittenEndTheRunAndLeaveNothingHalfWritten) {
    DataFolder folder;
    std::filesystem::create_directory(folder.path() + "/quadplot-2.png");
    const Finished done = run(program_path("quadplot"), {"--png", folder.path()});
    EXPECT_TRUE(exited_with(done.status, 2));
    EXPECT_EQ(done.err, folder.path() + "/quadplot-2.png: a kép nem írható ki\n");
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"quadplot-1.png", "quadplot-2.png"}));
    EXPECT_TRUE(decoded(folder.path() + "/quadplot-1.png") == decoded(plotting_tests::golden_path("quadplot", 3)));
}

struct BadCall {
    const char* program;
    std::vector<std::string> arguments;  // FOLDER stands for an empty folder, FILE for a data file in it
    const char* err;                     // a part of standard error
    bool points_to_help;
};

TEST(BadPicturesCall, EndsWithStatusTwoAndWritesNothing) {
    const BadCall calls[] = {
        {"quadplot", {"--png"}, "a --png után meg kell adni a mappát", true},
        {"quadplot", {"--png", ""}, "üres mappanév a --png után", true},
        {"quadsketch", {"--png="}, "üres mappanév a --png után", true},
        {"quadplot", {"--png", "FOLDER", "--png", "FOLDER"}, "a --png csak egyszer adható meg", true},
        {"quadplot", {"--png", "FOLDER/nincs"}, "FOLDER/nincs: nincs ilyen mappa", false},
        {"quadsketch", {"--png", "FILE"}, "FILE: ez nem mappa", false},
        {"quadplot", {"--png", "FOLDER", "FOLDER/nincs.txt"}, "FOLDER/nincs.txt: nincs ilyen fájl", false},
        {"quadplot", {"--png", "FOLDER", "FILE"}, "FILE:1:", false},
        {"quadplot", {"--png", "FOLDER", "a.txt", "b.txt"}, "csak egy adatfájl", true},
        {"quadplot", {"--", "--png"}, "--png: nincs ilyen fájl", false},
        {"elimtrace", {"--png", "FOLDER"}, "ismeretlen kapcsoló: „--png”", true},
        {"fittrace", {"--png=FOLDER"}, "ismeretlen kapcsoló: „--png=", true},
        {"fitsilent", {"--png", "FOLDER"}, "ismeretlen kapcsoló: „--png”", true},
    };
    for (const BadCall& call : calls) {
        DataFolder folder;
        const std::string file = folder.file("adat.txt", "nem függvény\n");
        auto placed = [&](std::string text) {
            for (const auto& [mark, path] : {std::pair{"FOLDER", folder.path()}, std::pair{"FILE", file}})
                for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                    text.replace(at, std::string(mark).size(), path);
            return text;
        };
        std::vector<std::string> arguments;
        for (const std::string& argument : call.arguments) arguments.push_back(placed(argument));
        SCOPED_TRACE(std::string(call.program) + " " + testing::PrintToString(arguments));
        const Finished done = run(program_path(call.program), arguments);
        EXPECT_TRUE(exited_with(done.status, 2));
        EXPECT_EQ(done.out, "");
        EXPECT_NE(done.err.find(placed(call.err)), std::string::npos) << done.err;
        const auto lines = std::count(done.err.begin(), done.err.end(), '\n');
        EXPECT_EQ(lines, call.points_to_help ? 2 : 1)
            << "the message, and the line that points to --help: " << done.err;
        EXPECT_EQ(done.err.find("--help”") != std::string::npos, call.points_to_help) << done.err;
        EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"adat.txt"}) << "nothing written";
    }
}

// A folder the user may not write into is refused before anything runs (the superuser may write
// anywhere, so only another user sees it).
TEST(BadPicturesCall, AFolderThatTakesNoFilesIsRefusedBeforeTheRun) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    DataFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    const Finished done = run(program_path("quadplot"), {"--png", folder.path()});
    chmod(folder.path().c_str(), 0755);
    EXPECT_TRUE(exited_with(done.status, 2));
    EXPECT_EQ(done.err, folder.path() + ": a mappába nem lehet írni (nincs hozzá jog)\n");
    EXPECT_TRUE(names_in(folder.path()).empty());
}

}  // namespace
