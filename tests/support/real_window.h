// Test support for programs in the real window: one virtual X server for a test suite, the
// program as a child process, and the window found, given keys and read back through an XClient,
// its contents compared with a picture drawn headless.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/picture.h"
#include "tests/support/process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/x_client.h"

namespace graph_test {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing_support::Child;
using testing_support::Picture;
using testing_support::XWindow;

double ms_since(Clock::time_point start);

// xdotool, and wmctrl (with window ids as numbers), with the test's display; their output.
std::string xdotool(const std::vector<std::string>& arguments);
std::string wmctrl(const std::vector<std::string>& arguments);

// A fixture whose suite shares one virtual X server (1600 × 1200, on a display number it picks
// itself, set in DISPLAY), with no window manager unless the suite starts it with one, and whose
// every test has a connection to it (x_, and the same through client_).
class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { start_display(false); }
    static void TearDownTestSuite() { display_.reset(); }
    static void start_display(bool window_manager);
    void SetUp() override;
    void TearDown() override;
    void disconnect();  // before the server goes: a connection that breaks would end the test

    // The visible window titled title (at any depth, a window manager having framed it), other
    // than the one given; 0 when none appears within limit.
    XWindow find_window(const std::string& title, XWindow other = 0, milliseconds limit = milliseconds(10000)) {
        return client_->find_window(title, other, Clock::now() + limit);
    }

    // Whether the window shows the picture at the largest whole factor that fits its size,
    // centred on black; otherwise why not.
    std::string difference(XWindow window, const Picture& picture) { return client_->difference(window, picture); }

    // Waits until the window shows the picture; the milliseconds from start until its pixel
    // (x, y) appeared, or -1 when the whole picture did not appear in time (why says how not).
    double wait_for(XWindow window, const Picture& picture, Clock::time_point start, std::string* why, int x = 0,
                    int y = 0);

    // Waits up to limit for done to hold; whether it does.
    template <class Condition>
    static bool until(Condition done, milliseconds limit = milliseconds(5000)) {
        for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
            if (done()) return true;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return done();
    }

    bool viewable(XWindow window) { return client_->viewable(window); }  // mapped, with all its ancestors
    bool focused(XWindow window) { return client_->focused(window); }    // it has the keyboard

    // Under a window manager: it gives the window the keyboard (restoring it if minimised, going
    // to its workspace), as a click on it does; fails when that does not happen in time.
    void activate(XWindow window);

    // Asks the window to close, as a window manager's close button does.
    void send_close(XWindow window) { client_->send_close(window); }

    // Presses and releases each key (an X keysym name: "space", "a", "F1", "Up", "Shift_L") in
    // turn through the XTEST extension, as from the keyboard, to the window with the focus; all
    // at once, with no process started for them. Returns once the server has taken them.
    void type(const std::vector<std::string>& keys);

    static inline std::unique_ptr<testing_support::VirtualDisplay> display_;
    std::unique_ptr<testing_support::XClient> client_;
    _XDisplay* x_ = nullptr;
};

}  // namespace graph_test
