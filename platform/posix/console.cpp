// The console on a POSIX system: standard input and output, the terminal's settings taken
// while the program runs (platform/posix/terminal.h), and a broken pipe reported by the write
// that meets it.
// Cannot: clear a screen that is not a terminal's (the escape sequences are written only to one).
// Needs: POSIX poll, read, isatty, termios, the terminal's size (TIOCGWINSZ) and signals.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/host.h"
#include "platform/posix/terminal.h"
#include "platform/terminal_codes.h"

namespace host {
namespace {

constexpr int key_tail_millis = 30;  // how long the rest of a multi-byte key may lag behind its first byte

bool output_is_terminal = false;

}  // namespace

bool open_console() {
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe is reported by the failing write instead
    output_is_terminal = isatty(STDOUT_FILENO);
    terminal::take();
    return terminal::input_is_terminal();
}

bool clear_screen() { return !output_is_terminal || write_all(STDOUT_FILENO, terminal_codes::home_and_clear); }

int screen_width() {
    struct winsize size {};
    if (!output_is_terminal || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

int read_input(unsigned char* buffer, std::size_t size, bool wait) {
    if (!wait) {
        struct pollfd ready = {STDIN_FILENO, POLLIN, 0};
        if (poll(&ready, 1, key_tail_millis) <= 0) return -1;
    }
    ssize_t got;
    do got = ::read(STDIN_FILENO, buffer, size);
    while (got < 0 && errno == EINTR);
    return got < 0 ? 0 : int(got);  // end of file, a closed descriptor or a terminal that went away: the end
}

void line_wanted() {}

}  // namespace host
