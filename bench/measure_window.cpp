// quadplot in its window as a user meets it, under a virtual X server started here (1024 × 768,
// so that the window opens at scale 1). For each run the program is started, its window
// watched through the DAMAGE extension and read back through MIT-SHM, and keys sent through
// the XTEST extension from this process, so that no helper's own start-up lands in a figure.
// Prints the medians as Markdown table rows: start to the first picture, beside the same for a
// bare SDL2 program (bare_window: a window, its surface filled once) started in turn with it; a
// key press to the next picture (within a stage, and across a stage change, where the window is
// hidden and shown again); the CPU time of a 3-second wait; the peak resident memory; and, under
// a window manager (openbox) on a second server, a restore of the minimised window to its
// picture on screen.
// Usage: measure_window BUILD_DIR [RUNS]
//
// With --wine, quadplot.exe (the Windows build) under wine beside quadplot, in turn, measured
// the same way, the first stage of each a round: start to first picture, key press to next
// picture within the stage, the CPU time of a 3-second wait; wine's server stopped before the
// first run, whose start is given apart. (At a stage change wine, with no window manager, waits
// two seconds for one: the first stage only.)
// Usage: measure_window --wine BUILD_DIR RUNS WINE_RUN QUADPLOT_EXE
//
// A picture counts as on screen when the whole window shows, pixel for pixel, the screen that
// the headless twin draws at the same wait.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/process_stats.h"
#include "tests/support/program_screens.h"
#include "tests/support/virtual_display.h"
#include "tests/support/x_client.h"

namespace {

using testing_support::Picture;
using testing_support::XClient;
using testing_support::XWindow;
using Clock = XClient::Clock;
using std::chrono::milliseconds;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "measure_window: %s\n", why.c_str());
    std::exit(1);
}

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A program measured in turn with the others: how it is started, the screens it shows at its
// waits, how many of them are timed (the run is stopped after them, unless that is all of them,
// when the last key ends it), whether a wait's CPU time is taken, and how long its first picture
// may take.
struct Measured {
    std::vector<std::string> argv;
    std::vector<Picture> screens;
    int timed;
    bool wait_cpu;
    milliseconds first_limit;
};

// Its figures, from all its runs.
struct Figures {
    std::vector<double> first, within, across, cpu, peak;
};

// A program started for a run, given up on when it does not do in time what it should: killed,
// and the measuring ended.
struct Started {
    pid_t pid;
    std::string name;

    [[noreturn]] void give_up(const std::string& why) const {
        testing_support::kill_and_reap(pid);
        fail(name + ": " + why);
    }
    void ends() const {  // with status 0, within 5 s of its last key
        const int status = testing_support::wait_for(pid, milliseconds(5000));
        if (status == -1) give_up("still running 5 s after its last key");
        if (status != 0) fail(name + " ended with status " + std::to_string(status));
    }
};

// One run: start to first picture, a 3-second wait's CPU time, and the timed waits each ended by
// a space once its screen is there (a pause after each, as between a student's key presses); the
// peak memory of a whole run.
void run_once(XClient& x, const Measured& program, Figures* figures) {
    const auto start = Clock::now();
    const Started run{testing_support::start_program(program.argv), program.argv.back()};
    const std::string limit_text = std::to_string(program.first_limit.count() / 1000) + " s";
    const XWindow window = x.next_mapped(start + program.first_limit);
    if (!window) run.give_up("no window within " + limit_text);
    if (x.size_of(window) != std::pair{640, 480}) run.give_up("the window did not open at scale 1");
    x.watch(window);
    auto at = x.shown(window, program.screens[0], start + program.first_limit);
    if (at == start + program.first_limit) run.give_up("no first picture within " + limit_text);
    figures->first.push_back(ms_between(start, at));

    if (program.wait_cpu) {  // a wait takes no CPU: measured once the first picture has settled
        std::this_thread::sleep_for(milliseconds(200));
        const long long cpu_before = testing_support::cpu_ns(run.pid);
        std::this_thread::sleep_for(milliseconds(3000));
        figures->cpu.push_back(double(testing_support::cpu_ns(run.pid) - cpu_before) / 1e6);
    }
    for (int wait = 1; wait < program.timed; ++wait) {
        x.settle();
        const auto pressed = Clock::now();
        x.type({"space"});
        at = x.shown(window, program.screens[std::size_t(wait)], pressed + milliseconds(5000));
        if (at == pressed + milliseconds(5000))
            run.give_up("no picture of wait " + std::to_string(wait + 1) + " within 5 s");
        (wait % 3 == 0 ? figures->across : figures->within).push_back(ms_between(pressed, at));
        std::this_thread::sleep_for(milliseconds(20));
    }
    if (std::size_t(program.timed) == program.screens.size()) {
        // The running process's own peak: wait4's figure for a forked child would count its
        // parent's memory too.
        figures->peak.push_back(double(testing_support::status_kb(run.pid, "VmHWM")) / 1024.0);
        x.type({"space"});
        run.ends();
    } else {
        testing_support::kill_and_reap(run.pid);
    }
    x.forget_window();
}

// quadplot under a window manager, minimised and restored count times at its first wait: the
// time to its picture on screen, each time.
std::vector<double> restores(XClient& x, const std::string& program, const Picture& screen, int count) {
    const Started run{testing_support::start_program({program}), program};
    const XWindow window = x.find_window("quadplot", 0, Clock::now() + milliseconds(5000));
    if (!window) run.give_up("no window under the window manager within 5 s");
    x.watch(window);
    const auto limit = Clock::now() + milliseconds(5000);
    if (x.shown(window, screen, limit) == limit) run.give_up("no first picture under the window manager within 5 s");
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        if (!x.minimise(window, Clock::now() + milliseconds(5000))) run.give_up("the window was not minimised");
        std::this_thread::sleep_for(milliseconds(50));
        x.settle();
        const auto asked = Clock::now();
        x.restore(window);
        const auto at = x.shown(window, screen, asked + milliseconds(5000));
        if (at == asked + milliseconds(5000)) run.give_up("no picture within 5 s of a restore");
        times.push_back(ms_between(asked, at));
    }
    testing_support::kill_and_reap(run.pid);
    x.forget_window();
    return times;
}

}  // namespace

int main(int argc, char** argv) try {
    const bool wine = argc > 1 && std::string(argv[1]) == "--wine";
    if (wine) ++argv, --argc;
    if (argc < 2 || (wine && argc != 5)) {
        std::fprintf(stderr,
                     "usage: measure_window BUILD_DIR [RUNS]\n       measure_window --wine BUILD_DIR RUNS WINE_RUN "
                     "QUADPLOT_EXE\n");
        return 2;
    }
    const std::string build = argv[1], quadplot = build + "/programs/quadplot";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const std::vector<Picture>& screens = plotting_tests::screens_of("quadplot");
    if (screens.size() != 12) fail("the headless run did not wait twelve times");

    // The programs in turn, a run of each a round, so that whatever else the machine does weighs
    // on them alike: quadplot.exe and quadplot, a first stage each; or the bare program, whose
    // one picture is blue, and a whole run of quadplot.
    std::vector<Measured> programs;
    if (wine) {
        programs = {{{argv[3], argv[4]}, screens, 3, true, milliseconds(10000)},
                    {{quadplot}, screens, 3, true, milliseconds(10000)}};
    } else {
        programs = {{{build + "/bench/bare_window"}, {Picture(640 * 480, 1)}, 1, false, milliseconds(5000)},
                    {{quadplot}, screens, 12, true, milliseconds(5000)}};
    }
    std::vector<Figures> figures(programs.size());
    Figures cold;  // quadplot.exe's first run, wine's server started by it
    {
        const testing_support::VirtualDisplay display(1024, 768);
        display.make_default();
        XClient x(display.name());
        x.watch_new_windows();
        if (wine) {
            testing_support::run_program(argv[3], "/dev/null", "", {"--stop"});
            run_once(x, programs[0], &cold);
        }
        for (int i = 0; i < runs; ++i)
            for (std::size_t k = 0; k < programs.size(); ++k) run_once(x, programs[k], &figures[k]);
    }
    const Figures &first = figures[0], &second = figures[1];
    if (wine) {
        std::printf(
            "| what (median of %d runs; window at scale 1) | quadplot | quadplot.exe under wine |\n|---|---|---|\n",
            runs);
        std::printf("| start to first picture | %.1f ms | %.1f ms (%.2f ×) |\n", median(second.first),
                    median(first.first), median(first.first) / median(second.first));
        std::printf("| start to first picture, wine's server not yet running (one run) | | %.1f ms |\n", cold.first[0]);
        std::printf("| key press to next picture, within a stage (%zu presses each) | %.2f ms | %.2f ms |\n",
                    second.within.size(), median(second.within), median(first.within));
        std::printf("| CPU during a 3 s wait | %.3f ms | %.3f ms |\n", median(second.cpu), median(first.cpu));
        return 0;
    }

    // Openbox animates a window's restoring: with its own configuration, and with that animation
    // off, which leaves the program's part.
    std::vector<double> restored, restored_quietly;
    for (const std::string config : {"", OPENBOX_NO_ANIMATION}) {
        const testing_support::VirtualDisplay desktop(1024, 768, true, config);
        desktop.make_default();
        XClient x(desktop.name());
        x.watch_new_windows();
        (config.empty() ? restored : restored_quietly) = restores(x, quadplot, screens[0], 5 * runs);
    }
    std::printf("| what (median of %d runs; window at scale 1) | figure | target |\n|---|---|---|\n", runs);
    std::printf("| start to first picture | %.1f ms | ≤ 150 ms |\n", median(second.first));
    std::printf("| start to first picture of a bare SDL2 window (bare_window), the same runs | %.1f ms | |\n",
                median(first.first));
    std::printf("| quadplot's start to first picture ÷ the bare window's | %.2f | ≤ 1.5 |\n",
                median(second.first) / median(first.first));
    std::printf("| key press to next picture, within a stage (%zu presses) | %.2f ms | ≤ 5 ms |\n",
                second.within.size(), median(second.within));
    std::printf("| key press to next picture, across a stage change (%zu presses) | %.2f ms | ≤ 5 ms |\n",
                second.across.size(), median(second.across));
    std::printf("| CPU during a 3 s wait | %.3f ms | ≤ 5 ms |\n", median(second.cpu));
    std::printf("| peak memory | %.1f MB | < 20 MB |\n", median(second.peak));
    std::printf(
        "| under openbox: a minimised window restored, from the request to its picture on screen (%zu restores) "
        "| %.2f ms | |\n",
        restored.size(), median(restored));
    std::printf("| the same, openbox's animation of the restore turned off | %.2f ms | |\n", median(restored_quietly));
    return 0;
} catch (const std::exception& e) {
    fail(e.what());
}
