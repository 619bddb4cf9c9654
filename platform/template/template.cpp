// The template target: every call of platform/host.h's system part in the plainest way, on the
// standard C++ library alone, with the headless window (platform/window/headless/).
//
// For: the starting point of a new target (copy this folder, then make each call do what the
// system can), and the proof that the programs need nothing but the calls of platform/host.h:
// CI builds the programs against it, so that a call that reaches past them breaks the build.
//
// Cannot: tell a terminal from a file, so every byte of standard input is a key (an arrow key is
// several keys, and a terminal still echoes what is typed and hands it over at Enter); clear the
// screen; name code addresses relative to the program (a report gives the address itself, which
// may change from run to run); outlive a closed pipe where the system ends a program that writes
// into one; show a picture (the headless window keeps it in memory, and its waits end at once).
//
// Needs: a C++20 compiler and its standard library.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/host.h"

namespace host {

// The run-time system

bool write_all(int fd, std::string_view text) {
    std::FILE* const stream = fd == 2 ? stderr : stdout;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return true;
    if (errno == 0) errno = EIO;  // the library need not say why
    return false;
}

// The byte before the return address, inside the call, as it lies in memory.
std::uintptr_t code_offset(const void* where) { return reinterpret_cast<std::uintptr_t>(where) - 1; }

void stop(int status) { std::_Exit(status); }

// Standard error is taken to stay in sight.
void show_error(std::string_view) {}

// The program's arguments: argv, taken to be UTF-8.

std::vector<std::string> arguments(int argc, char** argv) {
    if (argc < 1) return {};
    return {argv + 1, argv + argc};
}

// The user's files: the standard library's, the name taken as the system's own.

FileFault read_file(const std::string& path, std::size_t limit, std::string& text) {
    text.clear();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return FileFault::directory;
    if (!std::filesystem::exists(path, error)) return FileFault::missing;
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file) return FileFault::unreadable;
    FileFault fault = FileFault::none;
    char buffer[4096];
    for (std::size_t count; fault == FileFault::none && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        if (text.size() + count > limit) fault = FileFault::too_large;
        else text.append(buffer, count);
    }
    if (fault == FileFault::none && std::ferror(file)) fault = FileFault::unreadable;
    std::fclose(file);
    if (fault != FileFault::none) text.clear();
    return fault;
}

// Whether the folder is there; whether it takes files only writing shows.
FolderFault check_folder(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return FolderFault::missing;
    return std::filesystem::is_directory(path, error) ? FolderFault::none : FolderFault::not_folder;
}

// Written under a temporary name beside the file, then renamed over it.
bool replace_file(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    std::FILE* const file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

// The console: standard input and output as plain streams.

bool open_console() { return false; }

bool clear_screen() { return true; }

// A stream has no width.
int screen_width() { return 0; }

// One byte a call: the stream cannot say whether more have arrived without waiting for them.
int read_input(unsigned char* buffer, std::size_t size, bool wait) {
    if (!wait || size == 0) return -1;
    const int byte = std::getchar();
    if (byte == EOF) return 0;
    buffer[0] = static_cast<unsigned char>(byte);
    return 1;
}

void line_wanted() {}

}  // namespace host
