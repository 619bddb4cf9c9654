// What a target provides: every call the console, the run-time checks, the drawing and the
// programs need of the system they run on and of the window they draw in, each with what it must
// do. A target is a system and a window, each a folder, chosen once in platform/CMakeLists.txt:
//   the system  platform/posix/, platform/windows/, platform/web/ or platform/template/ (the
//               plainest one, to start a new system from): the run-time, the arguments, the console
//   the window  platform/window/sdl/ (SDL2, with the system's part of it, graph::sdl_system),
//               platform/window/canvas/ (the page's) or platform/window/headless/ (none: the
//               plainest one, to start a new kind of window from)
// Everything else in platform/ and above it is the same on every target. Each file that implements
// these calls opens with what it is for, what it cannot do and what it needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Called once the program has written an error (a wrong call, bad data, a run-time error's report)
// and before it stops: where the system could take it out of the user's sight (a console window
// that closes with the program, a window program's standard error that no one reads), shows it
// there too and returns once the user has seen it; where it stays in sight, does nothing.
void show_error(std::string_view report);

// The program's arguments

// The arguments after the program's name, as UTF-8 strings, given main's argc and argv (which
// hold them where the system's own form is UTF-8; another system reads its own).
std::vector<std::string> arguments(int argc, char** argv);

// The user's files

enum class FileFault { none, missing, unreadable, directory, too_large };

// Reads the whole file at path (UTF-8) into text, which holds at most limit bytes: none, or why not.
// (A web page's files are the data it holds, each under its name.)
FileFault read_file(const std::string& path, std::size_t limit, std::string& text);

enum class FolderFault { none, missing, not_folder, unwritable };

// Whether files can be made in the folder at path (UTF-8): none, or why not.
FolderFault check_folder(const std::string& path);

// Makes bytes the file at path (UTF-8), replacing a file of that name only once the whole is
// written: a temporary file beside it, renamed. False, with that file removed, when it failed.
// (A web page writes no files: it saves through the browser.)
bool replace_file(const std::string& path, std::string_view bytes);

// The number nearest to a decimal written in ASCII (digits with at most one '.', then perhaps an
// exponent: "12.5e-3"), rounded correctly, as IEEE 754 asks of every reader of decimals: the same
// double on every target; infinity beyond the largest, 0 below the smallest.
double nearest_double(std::string_view decimal);

// The console (standard output written through write_all)

// Called once, before the console's first write or read. True when the keys arrive as a
// terminal sends them (escape sequences, UTF-8); false when every byte is a key (a pipe, a file).
bool open_console();

// Clears the screen and homes the cursor where output is a terminal, nothing elsewhere; false
// (with errno set) when the write failed.
bool clear_screen();

// The columns a line of output may take without wrapping: the terminal's width where output is a
// terminal, the page's text screen's on a page; 0 where output has no width (a file, a pipe).
int screen_width();

// Reads the bytes that have arrived from the keyboard into buffer: with wait, waits for the
// first; without, gives only what arrives within the short time the rest of a multi-byte key
// may lag behind its first byte. The count read; 0 at the end of input; -1 when nothing came.
int read_input(unsigned char* buffer, std::size_t size, bool wait);

// The console is about to read a line typed as an answer, its keys up to Enter: a page offers its
// answer field for it; a terminal, a pipe or a file needs nothing.
void line_wanted();

}  // namespace host

// The window (run_program and describe are also in platform/graph/graph.h, for the programs)

namespace graph {

struct Description;  // the picture in words (graph.h)

// Runs the program's main procedure to its end, serving the window while it draws and waits,
// and returns the exit status. The procedure's code runs on one thread at a time; a window
// closed by the user ends the process at once with status 0, one that cannot open or is lost
// ends it with one line on standard error and status 1.
// NOLINTNEXTLINE(readability-redundant-declaration): graph.h declares it too, for the programs
int run_program(void (*main_procedure)());

// What the program has just drawn, in words: a window that can say it passes it on (the page's
// canvas); one that shows only pixels ignores it.
// NOLINTNEXTLINE(readability-redundant-declaration): graph.h declares it too, for the programs
void describe(const Description& drawn);

}  // namespace graph

// InitGraph, CloseGraph and ReadKey (platform/graph/core.cpp) call these, except while the
// program runs with no window (platform/graph/headless.h's run), which never reaches them.
namespace graph::backend {

// InitGraph, once it has reset the picture, calls open_window where the window is not open:
// shows the window (again), keys typed ahead still queued.
void open_window();

// CloseGraph calls close_window where the window is open: the window goes out of sight.
void close_window();

// ReadKey calls read_key: the next character typed into the window; a special key gives 0, then
// its code. Before the wait begins, what has been drawn is on screen if the window can be seen;
// a window that cannot (minimised, on another workspace) never holds the wait up.
char read_key();

}  // namespace graph::backend

// The SDL window's part of the system (platform/posix/sdl_window.cpp, platform/windows/sdl_window.cpp)

namespace graph::sdl_system {

// The program's name, for the window's title and the failure messages.
const char* program_name();

// Starts SDL's video on the system's display (the hints common to every system already set):
// empty when it has started, otherwise why not (in Hungarian, or SDL's own words).
std::string start_video();

// Given by the SDL window, for the system's part: the display is lost: one line, status 1.
[[noreturn]] void window_lost(const std::string& reason);

}  // namespace graph::sdl_system
