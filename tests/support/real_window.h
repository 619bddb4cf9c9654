// Test support for programs in the real window: one virtual X server for a test suite, the
// program as a child process, keys through xdotool, and the window's contents read back and
// compared with a picture drawn headless.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/picture.h"
#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

struct _XDisplay;  // Xlib's Display; its header's macros (None, Bool, Status) stay out of here

namespace graph_test {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing_support::Picture;
using XWindow = unsigned long;              // an X window id

double ms_since(Clock::time_point start);

using testing_support::Child;

// xdotool, and wmctrl (with window ids as numbers), with the test's display; their output.
std::string xdotool(const std::vector<std::string>& arguments);
std::string wmctrl(const std::vector<std::string>& arguments);

// A fixture whose suite shares one virtual X server (1600 × 1200, on a display number it picks
// itself, set in DISPLAY), with no window manager unless the suite starts it with one, and whose
// every test has a connection to it.
class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_display(false); }
    static void TearDownTestSuite() { display_.reset(); }
    static void start_display(bool window_manager);
    void SetUp() override;
    void TearDown() override;

    // The visible window titled title (at any depth, a window manager having framed it), other
    // than the one given; 0 when none appears within limit.
    XWindow find_window(const std::string& title, XWindow other = 0, milliseconds limit = milliseconds(10000));

    // Whether the window shows the picture at the largest whole factor that fits its size,
    // centred on black; otherwise why not.
    std::string difference(XWindow window, const Picture& picture);

    // Whether the window shows the picture's pixel (x, y) in its colour: a cheap look, to time
    // the picture's arrival finely.
    bool shows_pixel(XWindow window, const Picture& picture, int x, int y);

    // Waits until the window shows the picture; the milliseconds from start until its pixel
    // (x, y) appeared, or -1 when the whole picture did not appear in time (why says how not).
    double wait_for(XWindow window, const Picture& picture, Clock::time_point start, std::string* why, int x = 0, int y = 0);

    // Waits up to limit for done to hold; whether it does.
    template <class Condition>
    static bool until(Condition done, milliseconds limit = milliseconds(5000)) {
        for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
            if (done()) return true;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return done();
    }

    bool viewable(XWindow window);  // mapped, with all its ancestors
    bool focused(XWindow window);   // it has the keyboard

    // Under a window manager: it gives the window the keyboard (restoring it if minimised, going
    // to its workspace), as a click on it does; fails when that does not happen in time.
    void activate(XWindow window);

    // Asks the window to close, as a window manager's close button does.
    void send_close(XWindow window);

    // Presses and releases each key (an X keysym name: "space", "a", "F1", "Up", "Shift_L") in
    // turn through the XTEST extension, as from the keyboard, to the window with the focus; all
    // at once, with no process started for them. Returns once the server has taken them.
    void type(const std::vector<std::string>& keys);

    static inline std::unique_ptr<testing_support::VirtualDisplay> display_;
    _XDisplay* x_ = nullptr;
};

}  // namespace graph_test
