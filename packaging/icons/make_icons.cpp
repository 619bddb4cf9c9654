// make_icons_<name>: a program's desktop icon in the sizes asked for, drawn by the graphics library
// on its headless picture and written as PNG files of the hicolor icon theme:
//     make_icons_NAME FOLDER SIZE...   writes   FOLDER/hicolor/<N>x<N>/apps/numteach-NAME.png
// The drawing is the program's own (programs/<name>/icon.cpp); each size is drawn anew into the
// picture's top-left N × N pixels, so that every line stays one pixel sharp; a rounded square in
// the programs' black, the corners outside it see-through.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "packaging/icons/kit.h"
#include "platform/graph/headless_png.h"

namespace {

using namespace graph;
using icons::Icon;

// The size a command-line word gives, or 0.
int size_of(std::string_view word) {
    int n = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (error != std::errc{} || end != word.data() + word.size() || n < icons::smallest || n > icons::largest) return 0;
    return n;
}

// Draws one icon on a picture cleared to the see-through colour and writes its N × N pixels.
bool write_icon(const std::filesystem::path& folder, int n) {
    SetBkColor(icons::magenta);
    ClearDevice();
    icons::draw(Icon{n});
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    const std::filesystem::path path = folder / "hicolor" / size / "apps" / ("numteach-" PROGRAM_NAME ".png");
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return !error && headless::write_png(path.c_str(), {0, 0, n, n}, icons::magenta);
}

// What the command line asks for, and whether it has all been written.
const char* folder = nullptr;
std::vector<int> sizes;
bool all_written = true;

// The main procedure, run on the headless backend: every size asked for.
void draw_icons() {
    Integer driver = 0, mode = 0;
    InitGraph(driver, mode, "");
    for (int n : sizes) {
        if (write_icon(folder, n)) continue;
        std::fprintf(stderr, "make_icons_" PROGRAM_NAME ": cannot write the %d px icon into %s\n", n, folder);
        all_written = false;
        return;
    }
    CloseGraph();
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) sizes.push_back(size_of(argv[i]));
    if (argc < 3 || std::count(sizes.begin(), sizes.end(), 0) > 0) {
        std::fprintf(stderr, "usage: make_icons_" PROGRAM_NAME " FOLDER SIZE... (sizes %d to %d)\n", icons::smallest,
                     icons::largest);
        return 2;
    }
    folder = argv[1];
    graph::run_program(draw_icons);
    return all_written ? 0 : 1;
}
