// What a system provides to the layers above it: the standard streams, the keyboard's bytes, the
// code addresses in reports and the way a program stops. Each system implements it in a folder of
// its own, platform/posix/, platform/web/ or platform/windows/, which platform/CMakeLists.txt
// chooses; the console, the run-time checks and the drawing above it are the same everywhere.
// The folder also gives the window behind platform/graph/graph.h (on SDL2, with the system's part
// that platform/graph/sdl_system.h names).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace host {

// The run-time system

// Writes all of text to standard output (fd 1) or standard error (fd 2), retrying interrupted
// writes; false, with errno set, when it failed.
bool write_all(int fd, std::string_view text);

// The address a report names for a code address: the same for the same check in every run.
std::uintptr_t code_offset(const void* where);

// Ends the process at once with the status: no exit handlers, no static destructors (another
// thread may still wait on objects they would destroy), no streams flushed.
[[noreturn]] void stop(int status);

// The console (standard output written through write_all)

// Called once, before the console's first write or read. True when the keys arrive as a
// terminal sends them (escape sequences, UTF-8); false when every byte is a key (a pipe, a file).
bool open_console();

// Clears the screen and homes the cursor where output is a terminal, nothing elsewhere; false
// (with errno set) when the write failed.
bool clear_screen();

// Reads the bytes that have arrived from the keyboard into buffer: with wait, waits for the
// first; without, gives only what arrives within the short time the rest of a multi-byte key
// may lag behind its first byte. The count read; 0 at the end of input; -1 when nothing came.
int read_input(unsigned char* buffer, std::size_t size, bool wait);

}  // namespace host
