// The real window under a virtual X server: the demo program's pictures read back from the
// server and compared with the same pictures drawn headless, its keys through XTEST, the waits,
// resizing, closing, and a run with no display; and under a window manager, keys typed while the
// window is minimised, restored and moved. Every process here has a time limit. (The timings of
// the window are measured in bench/measure_window.)
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/headless.h"
#include "tests/graph/demo_picture.h"
#include "tests/support/process.h"
#include "tests/support/process_stats.h"
#include "tests/support/programs.h"
#include "tests/support/real_window.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace graph_test;

using testing_support::exited_with;

constexpr const char* demo_name = "graph_window_demo";

// The pictures of the demo program, drawn headless: 1, 1 with 2 over it, and 3.
Picture expected_picture(int number) {
    rt::Integer driver = 0, mode = 0;
    graph::InitGraph(driver, mode, "");
    graph_test::draw_picture(number == 3 ? 3 : 1);
    if (number == 2) graph_test::draw_picture(2);
    return testing_support::headless_picture();
}

// The demo program in its window, driven through its steps: picture 1 and a key; picture 2 and
// three keys, then "busy" for 1.5 s; the window closed and opened again with picture 3 and three
// keys; "idle" and a key; "last wait" and a key; "ended".
class DemoWindow : public RealWindow {
protected:
    // Starts the demo and waits for its first picture, the window having the keyboard (the
    // pointer off it, so that only the keyboard focus takes keys to it).
    void start() {
        demo_ = std::make_unique<Child>(std::vector<std::string>{program_paths::graph_window_demo});
        window_ = find_window(demo_name);
        ASSERT_NE(window_, 0u) << "no window titled " << demo_name;
        ASSERT_NO_FATAL_FAILURE(shows(1));
        xdotool({"mousemove", "5", "5"});
        xdotool({"windowfocus", "--sync", std::to_string(window_)});
    }

    void shows(int picture) {
        std::string why;
        EXPECT_GE(wait_for(window_, expected_picture(picture), Clock::now(), &why), 0)
            << "picture " << picture << ": " << why;
    }

    // The demo's next lines are these.
    void says(const std::vector<std::string>& lines) {
        for (const auto& line : lines) ASSERT_EQ(demo_->line(), line);
    }

    // Through the first wait and the three of picture 2, to the pause in which keys are typed ahead.
    void to_busy() {
        ASSERT_NO_FATAL_FAILURE(start());
        type({"a", "Up", "x"});
        ASSERT_NO_FATAL_FAILURE(says({"key 97", "key 0", "key 72", "key 120", "busy"}));
    }

    // On through the window closed and opened again, to the wait after "idle".
    void to_idle() {
        ASSERT_NO_FATAL_FAILURE(to_busy());
        type({"b", "c", "d"});
        ASSERT_NO_FATAL_FAILURE(says({"key 98", "key 99", "key 100", "idle"}));
        window_ = find_window(demo_name);
        ASSERT_NE(window_, 0u);
    }

    std::unique_ptr<Child> demo_;
    XWindow window_ = 0;
};

TEST_F(DemoWindow, OpensAtTheLargestWholeScaleThatFitsTheScreenAndShowsThePicture) {
    ASSERT_NO_FATAL_FAILURE(start());
    const auto [width, height] = client_->size_of(window_);
    EXPECT_EQ(width, 1280) << "twice 640 is the largest that fits 90 % of 1600 × 1200";
    EXPECT_EQ(height, 960);
}

TEST_F(DemoWindow, AKeyEndsAWaitAndTheNextPictureFollows) {
    ASSERT_NO_FATAL_FAILURE(start());
    type({"a"});
    EXPECT_EQ(demo_->line(), "key 97");
    shows(2);
}

TEST_F(DemoWindow, ASpecialKeyGivesAZeroThenItsCodeAndSoEndsTwoWaits) {
    ASSERT_NO_FATAL_FAILURE(start());
    type({"a"});
    ASSERT_EQ(demo_->line(), "key 97");
    type({"Up"});
    EXPECT_EQ(demo_->line(), "key 0");
    EXPECT_EQ(demo_->line(), "key 72");
}

TEST_F(DemoWindow, KeysTypedWhileTheProgramIsBusyWaitForItThroughCloseGraphAndInitGraph) {
    ASSERT_NO_FATAL_FAILURE(to_busy());
    type({"b", "c", "d"});
    window_ = find_window(demo_name);  // the same window, hidden and shown again
    ASSERT_NE(window_, 0u);
    shows(3);
    EXPECT_NO_FATAL_FAILURE(says({"key 98", "key 99", "key 100", "idle"}));
}

TEST_F(DemoWindow, AWaitTakesNoCpuAndDoesNotEndByItself) {
    ASSERT_NO_FATAL_FAILURE(to_idle());
    std::this_thread::sleep_for(milliseconds(200));
    const long long before = testing_support::cpu_ns(demo_->pid());
    ASSERT_GT(before, 0) << "no CPU count for the program";
    EXPECT_EQ(demo_->line(milliseconds(3000)), "");
    EXPECT_LT(double(testing_support::cpu_ns(demo_->pid()) - before) / 1e6, 20.0) << "ms of CPU in a 3 s wait";
}

TEST_F(DemoWindow, TheWindowShownAgainHasTheKeyboardBackWithNoOneToGiveItFocus) {
    ASSERT_NO_FATAL_FAILURE(to_idle());
    type({"z"});
    EXPECT_NO_FATAL_FAILURE(says({"key 122", "last wait"}));
}

TEST_F(DemoWindow, ResizedThePictureKeepsTheLargestWholeFactorThatFitsCentredOnBlack) {
    ASSERT_NO_FATAL_FAILURE(to_idle());
    // At the screen's corner, so that the whole window can be read back.
    for (const auto& [w, h] : {std::pair{1500, 1100}, std::pair{700, 1000}, std::pair{1280, 960}}) {
        XMoveResizeWindow(x_, window_, 0, 0, unsigned(w), unsigned(h));
        XSync(x_, False);
        std::string why;
        EXPECT_GE(wait_for(window_, expected_picture(3), Clock::now(), &why), 0) << w << "x" << h << ": " << why;
    }
}

TEST_F(DemoWindow, ClosingTheWindowEndsTheProgramAtOnceWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(start());
    send_close(window_);
    EXPECT_TRUE(exited_with(demo_->status(), 0));
    EXPECT_EQ(demo_->line(milliseconds(100)), "");  // it did not run on
}

// Under a window manager: keys typed into the window just as it is minimised, restored and moved
// are all kept, in order.
class DemoOnDesktop : public DemoWindow {
protected:
    static void SetUpTestSuite() { start_display(true); }
};

TEST_F(DemoOnDesktop, KeysTypedAsTheWindowIsMinimisedRestoredAndMovedAreKeptInOrder) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(activate(window_));
    const std::string id = std::to_string(window_);
    kill(demo_->pid(), SIGSTOP);  // busy: the keys queue up
    type({"a"});
    xdotool({"windowminimize", id});
    ASSERT_TRUE(until([&] { return !viewable(window_); })) << "not minimised";
    ASSERT_NO_FATAL_FAILURE(activate(window_));
    type({"Up"});
    wmctrl({"-r", id, "-e", "0,40,40,-1,-1"});
    type({"x"});
    kill(demo_->pid(), SIGCONT);
    EXPECT_NO_FATAL_FAILURE(says({"key 97", "key 0", "key 72", "key 120", "busy"}));
}

TEST(WindowWithoutDisplay, SaysWhyInOneHungarianLineAndExitsWithOne) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const auto finished = testing_support::run_program(program_paths::graph_window_demo);
    EXPECT_TRUE(exited_with(finished.status, 1));
    EXPECT_EQ(finished.out, "");
    EXPECT_EQ(finished.err, std::string(demo_name) +
                                ": a grafikus ablak nem nyitható meg: nincs kijelző (sem a DISPLAY, sem a "
                                "WAYLAND_DISPLAY nincs beállítva)\n");
}

}  // namespace
