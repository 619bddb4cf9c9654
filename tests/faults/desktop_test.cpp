// quadplot and quadsketch on a desktop: a virtual X server with a real window manager (openbox),
// which minimises, moves, resizes, maximises and closes the window and switches workspaces as a
// student's desktop does. Each case acts at one moment of the second stage: at each of its three
// waits, or while the program draws (stopped, a key queued for it, the action done, and then let
// go), and afterwards checks that the window shows the screen the headless twin draws at the
// wait the program has reached, that the wait takes no CPU, and that the program ends with status
// 0 after exactly its remaining keys. Every process has a time limit.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/process_stats.h"
#include "tests/support/program_screens.h"
#include "tests/support/programs.h"
#include "tests/support/real_window.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

using namespace graph_test;

using testing_support::exited_with;
using testing_support::Program;

// What the window manager does to the window.
enum class Action {
    minimise,        // minimised, then restored
    workspace,       // the desktop switched to another workspace, then back
    move,            // moved across the screen
    resize,          // made smaller, then larger than the picture at scale 1
    maximise,        // maximised, then back to its size
    close,           // the window manager's close button
    other_window,    // another window takes the keyboard, keys are typed into it, then ours again
    all_typed_ahead  // all of the above but the close, a key typed into the window before each of the first five
};

// When: at a wait of the second stage (4, 5 or 6), or while the program draws after the key that
// ends that wait.
struct Moment {
    int wait;
    bool drawing;
};

struct Case {
    const Program* program;
    Action action;
    Moment moment;
};

std::string case_name(const Case& c);

void PrintTo(const Case& c, std::ostream* out) { *out << case_name(c); }

std::string case_label(const testing::TestParamInfo<Case>& info) { return case_name(info.param); }

std::string case_name(const Case& c) {
    static const std::map<Action, std::string> actions = {
        {Action::minimise, "Minimised"},
        {Action::workspace, "OnAnotherWorkspace"},
        {Action::move, "Moved"},
        {Action::resize, "Resized"},
        {Action::maximise, "Maximised"},
        {Action::close, "Closed"},
        {Action::other_window, "KeysToAnotherWindow"},
        {Action::all_typed_ahead, "AllWithKeysTypedAhead"},
    };
    return std::string(c.program->name) + "_" + actions.at(c.action) +
           (c.moment.drawing ? "_WhileDrawingAfterWait" : "_AtWait") + std::to_string(c.moment.wait);
}

std::vector<Case> all_cases() {
    std::vector<Case> cases;
    for (const Program& program : testing_support::plotting_programs)
        for (const Action action : {Action::minimise, Action::workspace, Action::move, Action::resize, Action::maximise,
                                    Action::close, Action::other_window, Action::all_typed_ahead})
            for (const Moment moment :
                 {Moment{4, false}, Moment{5, false}, Moment{6, false}, Moment{4, true}, Moment{6, true}})
                cases.push_back({&program, action, moment});
    return cases;
}

std::string id(XWindow window) { return std::to_string(window); }

class Desktop : public RealWindow, public testing::WithParamInterface<Case> {
protected:
    static void SetUpTestSuite() { start_display(true); }

    void TearDown() override {
        if (other_) XDestroyWindow(x_, other_);
        RealWindow::TearDown();
    }

    // Starts the program and ends its waits up to this one, the window having the keyboard.
    void start_at(int wait) {
        run_ = std::make_unique<Child>(std::vector<std::string>{program().path}, true);
        window_ = find_window(program().name);
        ASSERT_NE(window_, 0u) << "no window; the program wrote: " << run_->line(milliseconds(100));
        ASSERT_NO_FATAL_FAILURE(activate(window_));
        ASSERT_NO_FATAL_FAILURE(shows_wait(1));
        for (int at = 1; at < wait; ++at) {
            type({"space"});
            ASSERT_NO_FATAL_FAILURE(shows_wait(at + 1));
        }
    }

    // The window (the program's one, or the one of its next stage) shows the screen of this
    // wait, numbered from 1.
    void shows_wait(int wait) {
        std::string why;
        const XWindow now = find_window(program().name);
        ASSERT_NE(now, 0u) << "no window at wait " << wait;
        window_ = now;
        ASSERT_GE(wait_for(window_, plotting_tests::screens_of(program().name)[wait - 1], Clock::now(), &why), 0)
            << "wait " << wait << ": " << why;
    }

    // The program has stopped working: its CPU time stays the same for 50 ms.
    void settles() {
        long long before = testing_support::cpu_ns(run_->pid());
        ASSERT_TRUE(until([&] {
            std::this_thread::sleep_for(milliseconds(50));
            const long long now = testing_support::cpu_ns(run_->pid());
            return std::exchange(before, now) == now;
        })) << "the program does not settle";
    }

    // A wait takes no CPU: less than 2 ms over 300 ms, once the program has answered what the
    // desktop did last. A program that polls never settles, and uses the CPU in each of two
    // spans of 300 ms; the desktop's last request, carried out late on a busy machine, has the
    // window drawn again at its new size once, in one of them at most.
    void waits_idle() {
        ASSERT_NO_FATAL_FAILURE(settles());
        double least = 1e9;
        for (int span = 0; span < 2; ++span) {
            const long long before = testing_support::cpu_ns(run_->pid());
            std::this_thread::sleep_for(milliseconds(300));
            least = std::min(least, double(testing_support::cpu_ns(run_->pid()) - before) / 1e6);
        }
        EXPECT_LT(least, 2.0) << "ms of CPU in 300 ms of a wait";
    }

    // Types the keys that remain after this wait (numbered from 1) one by one: the program runs
    // on until the last, and ends with status 0 on it.
    void ends_after_remaining_keys(int wait) {
        for (int at = wait; at < 12; ++at) {
            type({"space"});
            ASSERT_NO_FATAL_FAILURE(shows_wait(at + 1));
        }
        EXPECT_EQ(run_->status(milliseconds(300)), -1) << "ended before its last key";
        type({"space"});
        ends_with_zero(milliseconds(5000));
    }

    void ends_with_zero(milliseconds limit) {
        EXPECT_TRUE(exited_with(run_->status(limit), 0));
        EXPECT_EQ(run_->line(milliseconds(100)), "") << "it wrote something";
    }

    // The desktop's part of each action: away is done at the moment (while the program is
    // stopped, for a moment while drawing), back once the program is let go.
    void away(Action action) {
        switch (action) {
            case Action::minimise:
                xdotool({"windowminimize", id(window_)});
                ASSERT_TRUE(until([&] { return !viewable(window_); })) << "not minimised";
                break;
            case Action::workspace:
                wmctrl({"-s", "1"});
                ASSERT_TRUE(until([&] { return !viewable(window_); })) << "still on the workspace shown";
                break;
            case Action::move: {
                ASSERT_NO_FATAL_FAILURE(configure({"-e", "0,20,30,-1,-1"}));
                break;
            }
            case Action::resize: ASSERT_NO_FATAL_FAILURE(configure({"-e", "0,-1,-1,700,500"})); break;
            case Action::maximise:
                ASSERT_NO_FATAL_FAILURE(configure({"-b", "add,maximized_vert,maximized_horz"}));
                break;
            case Action::close:
                wmctrl({"-c", id(window_)});
                ASSERT_NO_FATAL_FAILURE(window_manager_done());
                break;
            case Action::other_window: ASSERT_NO_FATAL_FAILURE(type_into_other_window()); break;
            case Action::all_typed_ahead:
                for (const Action each : {Action::minimise, Action::workspace, Action::move, Action::resize,
                                          Action::maximise, Action::other_window}) {
                    if (each != Action::other_window) type({"space"});
                    ASSERT_NO_FATAL_FAILURE(away(each));
                    ASSERT_NO_FATAL_FAILURE(back(each));
                }
                break;
        }
    }

    void back(Action action) {
        switch (action) {
            case Action::minimise: ASSERT_NO_FATAL_FAILURE(activate(window_)); break;
            case Action::workspace:
                wmctrl({"-s", "0"});
                ASSERT_NO_FATAL_FAILURE(activate(window_));
                break;
            case Action::resize: ASSERT_NO_FATAL_FAILURE(configure({"-e", "0,-1,-1,1400,1100"}, false)); break;
            case Action::maximise:
                ASSERT_NO_FATAL_FAILURE(configure({"-b", "remove,maximized_vert,maximized_horz"}, false));
                break;
            case Action::other_window: ASSERT_NO_FATAL_FAILURE(activate(window_)); break;
            case Action::move:
            case Action::close:
            case Action::all_typed_ahead: break;
        }
    }

    // Returns once the window manager has carried out every request sent to it so far: it
    // takes them in order, and this one's effect shows on the root window.
    void window_manager_done() {
        const auto workspaces = [&] {
            const Atom number = XInternAtom(x_, "_NET_NUMBER_OF_DESKTOPS", False);
            Atom type;
            int format;
            unsigned long count, after;
            unsigned char* data = nullptr;
            long value = 0;
            if (XGetWindowProperty(x_, DefaultRootWindow(x_), number, 0, 1, False, AnyPropertyType, &type, &format,
                                   &count, &after, &data) == Success &&
                data && count == 1)
                value = *reinterpret_cast<long*>(data);
            if (data) XFree(data);
            return value;
        };
        const long before = workspaces();
        for (const long number : {before + 1, before}) {
            wmctrl({"-n", std::to_string(number)});
            ASSERT_TRUE(until([&] { return workspaces() == number; })) << "the window manager does not answer";
        }
    }

    // Asks the window manager to move, resize or maximise the window, and waits until its size
    // or place has changed (unless the request may find it so already: a window shown again by
    // the next stage is no longer maximised).
    void configure(const std::vector<std::string>& how, bool changes = true) {
        const auto geometry = [&] {
            XWindowAttributes a{};
            XWindow child;
            int x = 0, y = 0;
            XGetWindowAttributes(x_, window_, &a);
            XTranslateCoordinates(x_, window_, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
            return std::vector<int>{x, y, a.width, a.height};
        };
        std::vector<std::string> arguments{"-r", id(window_)};
        arguments.insert(arguments.end(), how.begin(), how.end());
        if (!changes) {
            wmctrl(arguments);
            return;
        }
        const auto before = geometry();
        wmctrl(arguments);
        ASSERT_TRUE(until([&] { return geometry() != before; })) << "the window manager did not change the window";
    }

    // Another window of the test's own takes the keyboard; keys typed then reach it.
    void type_into_other_window() {
        if (!other_) {
            other_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 200, 100, 0, 0, 0);
            XStoreName(x_, other_, "another window");
            XSelectInput(x_, other_, KeyPressMask);
            XMapWindow(x_, other_);
            XSync(x_, False);
        }
        ASSERT_NO_FATAL_FAILURE(activate(other_));
        type({"a", "b", "Return", "F1"});
        int keys = 0;
        ASSERT_TRUE(until([&] {
            for (XEvent event; XCheckWindowEvent(x_, other_, KeyPressMask, &event);) ++keys;
            return keys == 4;
        })) << keys
            << " of 4 keys reached the other window";
    }

    const Program& program() const { return *GetParam().program; }

    std::unique_ptr<Child> run_;
    XWindow window_ = 0;
    XWindow other_ = 0;
};

TEST_P(Desktop, ShowsTheLatestScreenAndEndsAfterExactlyItsKeys) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start_at(c.moment.wait));
    int wait = c.moment.wait;
    // Keys are typed ahead while the program is busy: stopped, here, so that the window stays as
    // the window manager leaves it until all are typed.
    const bool busy = c.moment.drawing || c.action == Action::all_typed_ahead;
    if (busy) kill(run_->pid(), SIGSTOP);
    if (c.moment.drawing) {
        type({"space"});
        ++wait;
    }
    ASSERT_NO_FATAL_FAILURE(away(c.action));
    if (c.action == Action::all_typed_ahead) wait += 5;
    if (busy) {
        kill(run_->pid(), SIGCONT);
        ASSERT_NO_FATAL_FAILURE(settles());  // the next panel drawn, where the window could not be seen
    }
    if (c.action == Action::close) {
        ends_with_zero(milliseconds(1000));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(back(c.action));
    ASSERT_NO_FATAL_FAILURE(shows_wait(wait));
    ASSERT_NO_FATAL_FAILURE(waits_idle());
    ASSERT_NO_FATAL_FAILURE(activate(window_));
    ASSERT_NO_FATAL_FAILURE(ends_after_remaining_keys(wait));
}

INSTANTIATE_TEST_SUITE_P(WindowManager, Desktop, testing::ValuesIn(all_cases()), case_label);

}  // namespace
