// What a target provides to the console and run-time layer: the streams, the keyboard's bytes,
// the code addresses in reports and the way a program stops. Each target implements it in
// files of its own (platform/posix/, platform/web/); the layer above is the same everywhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// The run-time error report

// The address a report names for a code address: the same for the same check in every run.
std::uintptr_t code_offset(const void* where);

// Ends the program at once with the status, without its exit handlers.
[[noreturn]] void stop(int status);

// The console (standard output written through rt::write_all)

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
