// quadplot.exe and quadsketch.exe under wine in a virtual X server: at each of the twelve waits
// the window, read back from the server, shows the golden screen at the window's scale; twelve
// keys end the program with status 0, also when typed ahead all at once; resized, the window
// keeps the picture at the largest whole factor that fits, and closing it through the window
// manager ends the program with status 0.
//
// Under a window manager (openbox), as on a desktop: without one, wine waits two seconds for it
// each time a window is hidden or shown, and only a click gives a wine window the keyboard.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/graph/headless_png.h"
#include "tests/support/program_screens.h"
#include "tests/support/programs.h"
#include "tests/support/real_window.h"

namespace {

using namespace graph_test;

using testing_support::exited_with;
using testing_support::Program;

// Wine's first window of a run may take seconds: its services start with the program.
constexpr milliseconds first_window_limit(60000);

class WineWindow : public RealWindow, public testing::WithParamInterface<Program> {
protected:
    // Wine's prefix of the window tests, not the one the other wine tests share: a wine program
    // started with no display there (a console test) makes wine's desktop one with no display
    // for as long as wine's server stays up, and a window opened on it is never seen.
    static void SetUpTestSuite() {
        start_display(true);
        setenv("NUMTEACH_WINEPREFIX", program_paths::windows::window_wineprefix, 1);
    }

    // The golden screen at the start of the wait.
    static Picture golden(const Program& program, int wait) {
        return graph::headless::read_png(plotting_tests::golden_path(program.name, wait).c_str());
    }

    // The program's visible window once it shows the picture; 0 when none does in time, why
    // saying how the last one differed.
    XWindow showing(const Program& program, const Picture& picture, milliseconds limit, std::string* why) {
        const auto deadline = Clock::now() + limit;
        do {
            const XWindow window = find_window(program.name, 0, milliseconds(0));
            *why = window ? difference(window, picture) : "no window";
            if (why->empty()) return window;
            std::this_thread::sleep_for(milliseconds(5));
        } while (Clock::now() < deadline);
        return 0;
    }

    // The window has the keyboard at this wait: given it at the first, as by a click, it takes it
    // back itself each time a stage shows it again.
    void has_keyboard(XWindow window, int wait) {
        if (wait == 1) {
            ASSERT_NO_FATAL_FAILURE(activate(window));
        } else {
            ASSERT_TRUE(until([&] { return focused(window); })) << "wait " << wait << ": the keyboard went elsewhere";
        }
    }

    static void run_under_wine(const Program& program, std::unique_ptr<Child>* run) {
        ASSERT_EQ(access(program.windows_path, R_OK), 0)
            << program.windows_path << " is missing: scripts/build-windows makes it";
        *run = std::make_unique<Child>(std::vector<std::string>{program_paths::wine_run, program.windows_path});
    }
};

TEST_P(WineWindow, ShowsTheGoldenScreenAtEachWaitAndEndsAfterTwelveKeys) {
    const Program& program = GetParam();
    std::unique_ptr<Child> run;
    ASSERT_NO_FATAL_FAILURE(run_under_wine(program, &run));
    const auto start = Clock::now();
    for (int wait = 1; wait <= 12; ++wait) {
        const Picture picture = golden(program, wait);
        ASSERT_EQ(picture.size(), 640u * 480u) << "no golden screen for wait " << wait;
        std::string why;
        const XWindow window = showing(program, picture, wait == 1 ? first_window_limit : milliseconds(10000), &why);
        ASSERT_NE(window, 0u) << "wait " << wait << ": " << why;
        if (wait == 1) std::printf("%s: start to first picture under wine: %.0f ms\n", program.name, ms_since(start));
        if (wait == 12) {
            EXPECT_EQ(run->status(milliseconds(300)), -1) << "ended after eleven keys";
        }
        ASSERT_NO_FATAL_FAILURE(has_keyboard(window, wait));
        type({"space"});
    }
    EXPECT_TRUE(exited_with(run->status(milliseconds(10000)), 0));
}

// Resized, the window shows the picture at the largest whole factor that fits, centred on black;
// closed through the window manager, it ends the program with status 0. (One run for both:
// each run is a start of wine.)
TEST_P(WineWindow, ResizedKeepsTheLargestWholeFactorAndClosedEndsWithStatusZero) {
    const Program& program = GetParam();
    std::unique_ptr<Child> run;
    ASSERT_NO_FATAL_FAILURE(run_under_wine(program, &run));
    const Picture picture = golden(program, 1);
    std::string why;
    const XWindow window = showing(program, picture, first_window_limit, &why);
    ASSERT_NE(window, 0u) << why;
    for (const auto& [w, h] : {std::pair{700, 1000}, std::pair{1500, 1000}}) {
        wmctrl({"-r", std::to_string(window), "-e", "0,0,0," + std::to_string(w) + "," + std::to_string(h)});
        EXPECT_TRUE(until([&] {
            return client_->size_of(window) == std::pair{w, h};
        })) << "not resized to "
            << w << "x" << h;
        EXPECT_GE(wait_for(window, picture, Clock::now(), &why), 0) << w << "x" << h << ": " << why;
    }
    wmctrl({"-c", std::to_string(window)});
    EXPECT_TRUE(exited_with(run->status(milliseconds(10000)), 0));
}

// Each stage's three keys typed at once as its window first shows: they are queued, and end the
// stage's three waits. (Keys typed ahead across the end of a stage are not asked of wine here:
// wine takes a key from the X server only when the window's thread next looks, and drops a key
// it takes after the window was hidden, now and then under load. The desktop tests on Linux
// cover them, on the same window code.)
TEST_P(WineWindow, EndsAfterEachStagesKeysTypedAhead) {
    const Program& program = GetParam();
    std::unique_ptr<Child> run;
    ASSERT_NO_FATAL_FAILURE(run_under_wine(program, &run));
    for (int first_wait = 1; first_wait <= 12; first_wait += 3) {
        std::string why;
        const milliseconds limit = first_wait == 1 ? first_window_limit : milliseconds(10000);
        const XWindow window = showing(program, golden(program, first_wait), limit, &why);
        ASSERT_NE(window, 0u) << "wait " << first_wait << ": " << why;
        ASSERT_NO_FATAL_FAILURE(has_keyboard(window, first_wait));
        type({"1", "2", "3"});
    }
    EXPECT_TRUE(exited_with(run->status(milliseconds(10000)), 0));
}

INSTANTIATE_TEST_SUITE_P(Windows, WineWindow, testing::ValuesIn(testing_support::plotting_programs),
                         testing_support::program_name);

}  // namespace
