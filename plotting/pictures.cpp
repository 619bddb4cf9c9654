// The stages' last pictures in PNG files: the stages run with no window and no display, and at
// the last wait of each stage, when its three panels are drawn and the next key would close the
// window, the picture goes into a file of its own.
#include "plotting/pictures.h"

#include "platform/graph/headless.h"
#include "platform/graph/headless_png.h"
#include "platform/host.h"

namespace stages::pictures {

const bool offered = true;

namespace {

constexpr int waits_a_stage = 3;  // a key after each of the three panels
constexpr int standard_error = 2;
constexpr int not_written = 2;  // as a wrong call: the folder the call names does not take the file

std::string path_start;  // FOLDER/PROGRAM-, each picture's path but its number

void write_at(int wait) {
    if (wait % waits_a_stage != 0) return;
    const std::string path = path_start + std::to_string(wait / waits_a_stage) + ".png";
    const std::string bytes = graph::headless::png_bytes();
    if (!bytes.empty() && host::replace_file(path, bytes)) return;
    const std::string line = path + ": a kép nem írható ki\n";
    host::write_all(standard_error, line);
    host::show_error(line);
    host::stop(not_written);
}

}  // namespace

int write(std::string_view program_name, const std::string& folder, void (*run_stages)()) {
    path_start = folder + (folder.ends_with('/') ? "" : "/") + std::string(program_name) + "-";
    graph::headless::on_wait(write_at);
    return graph::headless::run(run_stages);
}

}  // namespace stages::pictures
