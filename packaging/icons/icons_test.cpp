// The programs' icons as the package installs them: make_icons run as the build runs it, twice,
// into folders of the suite's own.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graph/headless_png.h"
#include "tests/support/process.h"

extern const char
    make_icons_prefix[];  // the build's make_icons_ before a program's name (make_icons_path.cpp, written by CMake)

namespace {

namespace fs = std::filesystem;

constexpr int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The transparent pixels are read back as light magenta, which no icon draws in (nor magenta, the
// colour make_icons leaves see-through: an opaque one would show that it failed).
constexpr int see_through = 13;
constexpr std::uint8_t magenta = 5;

// The words of a text separated by spaces.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The programs of the package, as the build lists them.
const std::vector<std::string> programs = words_of(PROGRAMS);

// The program's make_icons with these words (separated by spaces) after its name; its exit
// status, or -1 where it did not exit.
int make_icons(const std::string& program, const std::string& words) {
    const testing_support::Finished run =
        testing_support::run_program(std::string(make_icons_prefix) + program, "/dev/null", "", words_of(words));
    return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
}

fs::path icon_path(const fs::path& folder, const std::string& program, int n) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    return folder / "hicolor" / size / "apps" / ("numteach-" + program + ".png");
}

std::string bytes_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Icons : public ::testing::Test {
protected:
    // Two folders, each with every program's icons at every size.
    static void SetUpTestSuite() {
        std::ostringstream all_sizes;
        for (int n : sizes) all_sizes << ' ' << n;
        for (fs::path& folder : runs_) {
            char pattern[] = "/tmp/numteach_icons_XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = pattern;
            for (const std::string& program : programs)
                ASSERT_EQ(make_icons(program, folder.string() + all_sizes.str()), 0) << program;
        }
    }
    static void TearDownTestSuite() {
        for (const fs::path& folder : runs_) fs::remove_all(folder);
    }

    static std::vector<std::uint8_t> icon(const std::string& program, int n) {
        return graph::headless::read_png(icon_path(runs_[0], program, n).c_str(), {0, 0, n, n}, see_through);
    }

    static inline fs::path runs_[2];
};

// Each icon reads back at its size in the 16 colours, its corner outside the rounded square
// see-through, and something drawn on it: the ground, its outline and at least two colours more.
TEST_F(Icons, EachIsAPictureOfItsSizeInTheProgramsColours) {
    ASSERT_FALSE(programs.empty());
    for (const std::string& program : programs) {
        for (int n : sizes) {
            const std::vector<std::uint8_t> pixels = icon(program, n);
            ASSERT_EQ(pixels.size(), std::size_t(n * n)) << program << ' ' << n;
            EXPECT_EQ(pixels[0], see_through) << program << ' ' << n;
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), magenta), 0) << program << ' ' << n;
            EXPECT_GE(std::set(pixels.begin(), pixels.end()).size(), 5u) << program << ' ' << n;
        }
    }
}

TEST_F(Icons, NoTwoProgramsShareAnIconAtAnySize) {
    for (int n : sizes) {
        std::vector<std::vector<std::uint8_t>> icons;
        for (const std::string& program : programs) icons.push_back(icon(program, n));
        for (std::size_t i = 0; i < icons.size(); ++i)
            for (std::size_t j = i + 1; j < icons.size(); ++j)
                EXPECT_FALSE(icons[i] == icons[j]) << programs[i] << " and " << programs[j] << ' ' << n;
    }
}

// The same bytes from every run, and no chunk that could tell one run from another (a time, a
// text such as a creation date).
TEST_F(Icons, EveryRunWritesTheSameBytes) {
    for (const std::string& program : programs) {
        for (int n : sizes) {
            const std::string bytes = bytes_of(icon_path(runs_[0], program, n));
            EXPECT_EQ(bytes, bytes_of(icon_path(runs_[1], program, n))) << program << ' ' << n;
            for (const char* chunk : {"tIME", "tEXt", "zTXt", "iTXt"})
                EXPECT_EQ(bytes.find(chunk), std::string::npos) << program << ' ' << n << ' ' << chunk;
        }
    }
}

// A request it cannot carry out stops it with a status other than 0, and writes no icon.
TEST_F(Icons, WhatItCannotDrawOrWriteFailsAndWritesNothing) {
    char pattern[] = "/tmp/numteach_icons_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    struct Case {
        std::string words;
        int status;
    };
    const Case cases[] = {
        {"", 2},
        {folder, 2},
        {folder + " 15", 2},
        {folder + " 481", 2},
        {folder + " 16px", 2},
        {folder + " 16 -16", 2},
        {"/proc/numteach 16", 1},  // a folder that cannot be made
    };
    for (const Case& c : cases) EXPECT_EQ(make_icons(programs.front(), c.words), c.status) << c.words;
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

}  // namespace
