#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "tests/support/process.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testing_support {
namespace {

// Whether a window manager that follows the desktop conventions has claimed the screen: it
// names its own window on the root window.
bool claimed(Display* x) {
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                          &count, &after, &data) == Success &&
                       count == 1;
    if (data) XFree(data);
    return found;
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (wait_for(pid, milliseconds(2000)) == -1) kill_and_reap(pid);
    pid = -1;
}

// Whether the window manager manages new windows: a window mapped now gets its frame. (It
// names itself on the root window while it is still starting, and a window mapped then may be
// left alone: each try maps a new one.)
bool manages_new_windows(Display* x, std::chrono::steady_clock::time_point deadline) {
    using std::chrono::steady_clock;
    bool framed = false;
    while (!framed && steady_clock::now() < deadline) {
        const Window probe = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(x, probe);
        const auto give_up = std::min(deadline, steady_clock::now() + std::chrono::milliseconds(200));
        while (!framed && steady_clock::now() < give_up) {
            Window root, parent, *children = nullptr;
            unsigned count;
            if (XQueryTree(x, probe, &root, &parent, &children, &count)) framed = parent != root;
            if (children) XFree(children);
            if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        XDestroyWindow(x, probe);
        XSync(x, False);
    }
    return framed;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, bool window_manager, const std::string& window_manager_config) {
    int fd[2];
    if (pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The server writes its display number to the descriptor it is given, which must stay open
    // in it: the child's standard input, here.
    server_ = start_program({"Xvfb", "-displayfd", "0", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                            {fd[1], kDiscard, kDiscard});
    close(fd[1]);
    // The number comes with a line end, in a write of its own.
    std::string number;
    pollfd p{fd[0], POLLIN, 0};
    char c;
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0 && read(fd[0], &c, 1) == 1) number += c;
    close(fd[0]);
    if (number.find('\n') == std::string::npos) {
        stop(server_);
        throw std::runtime_error("Xvfb gave no display number");
    }
    number.pop_back();  // the line end
    name_ = std::string(1, ':').append(number);
    if (!window_manager) return;

    window_manager_ = start_child({kDiscard, kDiscard, kDiscard}, [this, &window_manager_config] {
        setenv("DISPLAY", name_.c_str(), 1);
        if (!window_manager_config.empty())
            exec_program({"openbox", "--sm-disable", "--config-file", window_manager_config});
        exec_program({"openbox", "--sm-disable"});
    });
    Display* x = XOpenDisplay(name_.c_str());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (x && !claimed(x) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool ready = x && claimed(x) && manages_new_windows(x, deadline);
    if (x) XCloseDisplay(x);
    if (!ready) {
        stop(window_manager_);
        stop(server_);
        throw std::runtime_error("the window manager did not start on " + name_);
    }
}

VirtualDisplay::~VirtualDisplay() {
    stop(window_manager_);
    stop(server_);
}

void VirtualDisplay::make_default() const {
    setenv("DISPLAY", name_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

void VirtualDisplay::kill_server() {
    if (server_ <= 0) return;
    kill_and_reap(server_);
    server_ = -1;
}

}  // namespace testing_support
