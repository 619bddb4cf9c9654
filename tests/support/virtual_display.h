// A virtual X server of the caller's own (Xvfb on a display number it picks itself), and on it,
// when asked, a real window manager (openbox: minimising, workspaces, a close button). The tests
// and the measuring programs in bench/ start their displays only through this.
#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

class VirtualDisplay {
public:
    // Starts the server with a screen of width × height at 24 bits and, with window_manager, the
    // window manager (with its configuration file, when one is given, instead of the system's),
    // returning once it manages the screen. Throws std::runtime_error when either does not start.
    VirtualDisplay(int width, int height, bool window_manager = false, const std::string& window_manager_config = "");
    ~VirtualDisplay();  // stops both
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }  // ":N", for DISPLAY
    // Sets DISPLAY to this display for the processes started from here on, with no Wayland
    // display or SDL video driver named that would be taken first.
    void make_default() const;
    void kill_server();  // SIGKILL, as when the X server crashes under a program

private:
    pid_t server_ = -1, window_manager_ = -1;
    std::string name_;
};

}  // namespace testing_support
