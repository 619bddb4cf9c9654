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
// With --wine, quadplot.exe (the Windows build) under wine beside quadplot, in turn, a first
// stage of each a round: start to first picture, key press to next picture within the stage, the
// CPU time of a 3-second wait; wine's server stopped before the first run, whose start is given
// apart. (At a stage change wine, with no window manager, waits two seconds for one: the
// first stage only.)
// Usage: measure_window --wine BUILD_DIR RUNS WINE_RUN QUADPLOT_EXE
//
// A picture counts as on screen when the whole window shows, pixel for pixel, the screen that
// the headless twin draws at the same wait.

#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/graph/headless.h"
#include "programs/plotting/stages.h"
#include "programs/quadplot/settings.h"
#include "tests/support/process.h"
#include "tests/support/process_stats.h"
#include "tests/support/virtual_display.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Picture = std::vector<std::uint8_t>;  // 640 × 480 colour numbers, row by row

constexpr int width = graph::headless::width, height = graph::headless::height;
constexpr int waits = 12;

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

// The screen at each wait, as the headless twin draws it, in 0xRRGGBB.
std::vector<std::vector<std::uint32_t>> screens;

void keep_screen(int) {
    const std::uint8_t* picture = graph::headless::framebuffer();
    std::vector<std::uint32_t> rgb(width * height);
    for (int i = 0; i < width * height; ++i) rgb[i] = graph::headless::rgb(picture[i]);
    screens.push_back(std::move(rgb));
}

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }  // the window goes as the program ends

// The connection to the X server: the program's window is watched through the DAMAGE
// extension, which tells when its contents change, and read back into one shared-memory image
// the size of the picture; keys go through XTEST, as from the keyboard. Between changes this
// process sleeps, so that it takes no CPU from the program it times.
class Server {
public:
    explicit Server(const std::string& display) {
        x_ = XOpenDisplay(display.c_str());
        if (!x_) fail("cannot open display " + display);
        XSetErrorHandler(ignore_x_errors);
        int event_base, error_base, major, minor;
        if (!XShmQueryExtension(x_) || !XTestQueryExtension(x_, &event_base, &error_base, &major, &minor) ||
            !XDamageQueryExtension(x_, &damage_event_, &error_base))
            fail("the server lacks MIT-SHM, XTEST or DAMAGE");
        image_ = XShmCreateImage(x_, DefaultVisual(x_, 0), unsigned(DefaultDepth(x_, 0)), ZPixmap, nullptr, &shm_,
                                 width, height);
        shm_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * height, IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(x_, &shm_);
        XSync(x_, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides have let it go
        XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
        space_ = XKeysymToKeycode(x_, XK_space);
        XWarpPointer(x_, 0, DefaultRootWindow(x_), 0, 0, 0, 0, 0, 0);  // off the window: only focus takes keys
        XSync(x_, False);
    }
    ~Server() {
        XShmDetach(x_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
        XCloseDisplay(x_);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The next top-level window mapped, given the keyboard and watched for changes; 0 when none
    // is within the limit.
    Window mapped(Clock::time_point deadline) {
        XEvent event;
        while (next_event(deadline, &event))
            if (event.type == MapNotify) {
                const Window window = event.xmap.window;
                XWindowAttributes a;
                if (!XGetWindowAttributes(x_, window, &a) || a.width != width || a.height != height)
                    fail("the window did not open at scale 1");
                XSetInputFocus(x_, window, RevertToParent, CurrentTime);
                damage_ = XDamageCreate(x_, window, XDamageReportNonEmpty);
                XSync(x_, False);
                return window;
            }
        return 0;
    }

    // Waits until the window shows the screen; the time of the change that brought it, or the
    // deadline when none did.
    Clock::time_point shown(Window window, const std::vector<std::uint32_t>& screen, Clock::time_point deadline) {
        auto changed = Clock::now();
        for (;;) {
            if (shows(window, screen)) return changed;
            XEvent event;
            do {
                if (!next_event(deadline, &event)) return deadline;
            } while (event.type != damage_event_ + XDamageNotify);
            changed = Clock::now();
            XDamageSubtract(x_, damage_, 0, 0);  // the next change is reported again
        }
    }

    // Forgets the changes so far: the window is still, waiting for a key.
    void settle() {
        XDamageSubtract(x_, damage_, 0, 0);
        XSync(x_, True);
    }

    void press_space() {
        XTestFakeKeyEvent(x_, space_, True, CurrentTime);
        XTestFakeKeyEvent(x_, space_, False, CurrentTime);
        XFlush(x_);
    }

    // Under a window manager: the window titled title, once it is viewable, watched for
    // changes; 0 when none is within the limit.
    Window find(const std::string& title, Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            if (const Window window = find_below(DefaultRootWindow(x_), title)) {
                damage_ = XDamageCreate(x_, window, XDamageReportNonEmpty);
                XSync(x_, False);
                return window;
            }
            std::this_thread::sleep_for(milliseconds(2));
        }
        return 0;
    }

    bool viewable(Window window) {
        XWindowAttributes a;
        return XGetWindowAttributes(x_, window, &a) && a.map_state == IsViewable;
    }

    // Asks the window manager to minimise the window, as its button does, and waits until it has.
    bool minimise(Window window, Clock::time_point deadline) {
        XIconifyWindow(x_, window, DefaultScreen(x_));
        XFlush(x_);
        while (viewable(window))
            if (Clock::now() > deadline) return false;
            else std::this_thread::sleep_for(milliseconds(1));
        return true;
    }

    // Asks the window manager to bring the window back and give it the keyboard, as a click on
    // its entry in a task bar does.
    void restore(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // from a pager or task bar
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(x_);
    }

    void forget_window() {
        if (damage_) XDamageDestroy(x_, damage_);
        damage_ = 0;
        XSync(x_, True);
    }

private:
    Window find_below(Window parent, const std::string& title) {
        Window root, above, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(x_, parent, &root, &above, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            if (!viewable(children[i])) continue;
            char* name = nullptr;
            if (XFetchName(x_, children[i], &name) && name && title == name) found = children[i];
            if (name) XFree(name);
            if (!found) found = find_below(children[i], title);
        }
        if (children) XFree(children);
        return found;
    }

    // The next event, sleeping until it comes; false at the deadline.
    bool next_event(Clock::time_point deadline, XEvent* event) {
        while (!XPending(x_)) {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd connection{ConnectionNumber(x_), POLLIN, 0};
            poll(&connection, 1, int(left) + 1);
        }
        XNextEvent(x_, event);
        return true;
    }

    bool shows(Window window, const std::vector<std::uint32_t>& screen) {
        if (!XShmGetImage(x_, window, image_, 0, 0, AllPlanes)) return false;
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image_->data + y * image_->bytes_per_line);
            for (int x = 0; x < width; ++x)
                if ((row[x] & 0xFFFFFF) != screen[y * width + x]) return false;
        }
        return true;
    }

    Display* x_ = nullptr;
    XShmSegmentInfo shm_{};
    XImage* image_ = nullptr;
    KeyCode space_ = 0;
    int damage_event_ = 0;
    Damage damage_ = 0;
};

struct Run {
    double first_picture_ms = 0;
    std::vector<double> within_stage_ms, across_stages_ms;
    double wait_cpu_ms = 0;
    double peak_mb = 0;
};

// Waits up to 5 s for the program to end with status 0.
void ends(pid_t pid, const std::string& program) {
    const int status = testing_support::wait_for(pid, milliseconds(5000));
    if (status == -1) kill(pid, SIGKILL), waitpid(pid, nullptr, 0), fail(program + " still running 5 s after its last key");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(program + " ended with status " + std::to_string(status));
}

// One run of the bare SDL2 program: start to its one picture on screen.
double bare_first_picture(Server& server, const std::string& program) {
    static const std::vector<std::uint32_t> blue(width * height, 0x0000AA);
    const auto start = Clock::now();
    const pid_t pid = testing_support::start_program({program});
    const Window window = server.mapped(start + milliseconds(5000));
    if (!window) kill(pid, SIGKILL), fail("no bare window within 5 s");
    const auto at = server.shown(window, blue, start + milliseconds(5000));
    if (at == start + milliseconds(5000)) kill(pid, SIGKILL), fail("no bare picture within 5 s");
    server.press_space();
    ends(pid, program);
    server.forget_window();
    return ms_between(start, at);
}

// quadplot under a window manager, minimised and restored count times at its first wait: the
// time to its picture on screen, each time.
std::vector<double> restores(Server& server, const std::string& program, int count) {
    const pid_t pid = testing_support::start_program({program});
    const auto give_up = [pid](const std::string& why) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(why);
    };
    const Window window = server.find("quadplot", Clock::now() + milliseconds(5000));
    if (!window) give_up("no window under the window manager within 5 s");
    const auto limit = Clock::now() + milliseconds(5000);
    if (server.shown(window, screens[0], limit) == limit) give_up("no first picture under the window manager within 5 s");
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        if (!server.minimise(window, Clock::now() + milliseconds(5000))) give_up("the window was not minimised");
        std::this_thread::sleep_for(milliseconds(50));
        server.settle();
        const auto asked = Clock::now();
        server.restore(window);
        const auto at = server.shown(window, screens[0], asked + milliseconds(5000));
        if (at == asked + milliseconds(5000)) give_up("no picture within 5 s of a restore");
        times.push_back(ms_between(asked, at));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    server.forget_window();
    return times;
}

// One run of quadplot (argv: the program, or wine-run and quadplot.exe): start to first picture,
// a 3-second wait's CPU time, and its first `timed` waits each ended by a space once its screen is
// there. A whole run (timed = waits) ends with the last key and gives the peak memory too; a
// shorter one is stopped.
Run run_once(Server& server, const std::vector<std::string>& argv, int timed, milliseconds first_limit) {
    Run run;
    const auto start = Clock::now();
    const pid_t pid = testing_support::start_program(argv);
    const auto give_up = [pid](const std::string& why) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(why);
    };
    const std::string limit_text = std::to_string(first_limit.count() / 1000) + " s";
    const Window window = server.mapped(start + first_limit);
    if (!window) give_up("no window within " + limit_text);
    auto at = server.shown(window, screens[0], start + first_limit);
    if (at == start + first_limit) give_up("no first picture within " + limit_text);
    run.first_picture_ms = ms_between(start, at);

    // A wait takes no CPU: measured once the first picture has settled.
    std::this_thread::sleep_for(milliseconds(200));
    const long long cpu_before = testing_support::cpu_ns(pid);
    std::this_thread::sleep_for(milliseconds(3000));
    run.wait_cpu_ms = double(testing_support::cpu_ns(pid) - cpu_before) / 1e6;

    for (int wait = 1; wait < timed; ++wait) {
        server.settle();
        const auto pressed = Clock::now();
        server.press_space();
        at = server.shown(window, screens[wait], pressed + milliseconds(5000));
        if (at == pressed + milliseconds(5000)) give_up("no picture of wait " + std::to_string(wait + 1) + " within 5 s");
        (wait % 3 == 0 ? run.across_stages_ms : run.within_stage_ms).push_back(ms_between(pressed, at));
        std::this_thread::sleep_for(milliseconds(20));  // a pause, as between a student's key presses
    }
    if (timed == waits) {
        // The running process's own peak: wait4's figure for a forked child would count its
        // parent's memory too.
        run.peak_mb = double(testing_support::status_kb(pid, "VmHWM")) / 1024.0;
        server.press_space();
        ends(pid, argv[0]);
    } else {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    server.forget_window();
    return run;
}

// The first stage of a run: its three waits.
Run first_stage(Server& server, const std::vector<std::string>& argv) {
    return run_once(server, argv, 3, milliseconds(10000));
}

// quadplot and quadplot.exe under wine in turn, a first stage of each a round; prints the medians.
int measure_wine(const std::string& program, int runs, const std::string& wine_run, const std::string& exe) {
    std::vector<double> first, wine_first, within, wine_within, cpu, wine_cpu;
    double cold_first = 0;
    try {
        const testing_support::VirtualDisplay display(1024, 768);
        display.make_default();
        Server server(display.name());
        testing_support::run_program(wine_run, "/dev/null", "", {"--stop"});
        for (int i = 0; i <= runs; ++i) {
            const Run wine = first_stage(server, {wine_run, exe});
            if (i == 0) {  // wine's server started by this run: its start only
                cold_first = wine.first_picture_ms;
                continue;
            }
            wine_first.push_back(wine.first_picture_ms);
            wine_within.insert(wine_within.end(), wine.within_stage_ms.begin(), wine.within_stage_ms.end());
            wine_cpu.push_back(wine.wait_cpu_ms);
            const Run run = first_stage(server, {program});
            first.push_back(run.first_picture_ms);
            within.insert(within.end(), run.within_stage_ms.begin(), run.within_stage_ms.end());
            cpu.push_back(run.wait_cpu_ms);
        }
    } catch (const std::exception& e) {
        fail(e.what());
    }
    std::printf("| what (median of %d runs; window at scale 1) | quadplot | quadplot.exe under wine |\n|---|---|---|\n", runs);
    std::printf("| start to first picture | %.1f ms | %.1f ms (%.2f ×) |\n", median(first), median(wine_first),
                median(wine_first) / median(first));
    std::printf("| start to first picture, wine's server not yet running (one run) | | %.1f ms |\n", cold_first);
    std::printf("| key press to next picture, within a stage (%zu presses each) | %.2f ms | %.2f ms |\n", within.size(),
                median(within), median(wine_within));
    std::printf("| CPU during a 3 s wait | %.3f ms | %.3f ms |\n", median(cpu), median(wine_cpu));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wine = argc > 1 && std::string(argv[1]) == "--wine";
    if (wine) ++argv, --argc;
    if (argc < 2 || (wine && argc != 5)) {
        std::fprintf(stderr, "usage: measure_window BUILD_DIR [RUNS]\n       measure_window --wine BUILD_DIR RUNS WINE_RUN QUADPLOT_EXE\n");
        return 2;
    }
    const std::string program = std::string(argv[1]) + "/programs/quadplot";
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    graph::headless::on_wait(keep_screen);
    stages::run(quadplot_settings);
    if (screens.size() != waits) fail("the headless run did not wait twelve times");
    if (wine) return measure_wine(program, runs, argv[3], argv[4]);

    const std::string bare = std::string(argv[1]) + "/bench/bare_window";
    std::vector<double> first, bare_first, within, across, cpu, peak, restored, restored_quietly;
    try {
        const testing_support::VirtualDisplay display(1024, 768);
        display.make_default();
        Server server(display.name());
        // The two programs in turn, a run of each a round, so that whatever else the machine does
        // weighs on both alike.
        for (int i = 0; i < runs; ++i) {
            bare_first.push_back(bare_first_picture(server, bare));
            const Run run = run_once(server, {program}, waits, milliseconds(5000));
            first.push_back(run.first_picture_ms);
            within.insert(within.end(), run.within_stage_ms.begin(), run.within_stage_ms.end());
            across.insert(across.end(), run.across_stages_ms.begin(), run.across_stages_ms.end());
            cpu.push_back(run.wait_cpu_ms);
            peak.push_back(run.peak_mb);
        }
    } catch (const std::exception& e) {
        fail(e.what());
    }
    // Openbox animates a window's restoring: with its own configuration, and with that animation
    // off, which leaves the program's part.
    for (const std::string config : {"", OPENBOX_NO_ANIMATION}) {
        try {
            const testing_support::VirtualDisplay desktop(1024, 768, true, config);
            desktop.make_default();
            Server server(desktop.name());
            (config.empty() ? restored : restored_quietly) = restores(server, program, 5 * runs);
        } catch (const std::exception& e) {
            fail(e.what());
        }
    }

    std::printf("| what (median of %d runs; window at scale 1) | figure | target |\n|---|---|---|\n", runs);
    std::printf("| start to first picture | %.1f ms | ≤ 150 ms |\n", median(first));
    std::printf("| start to first picture of a bare SDL2 window (bare_window), the same runs | %.1f ms | |\n",
                median(bare_first));
    std::printf("| quadplot's start to first picture ÷ the bare window's | %.2f | ≤ 1.5 |\n",
                median(first) / median(bare_first));
    std::printf("| key press to next picture, within a stage (%zu presses) | %.2f ms | ≤ 5 ms |\n", within.size(),
                median(within));
    std::printf("| key press to next picture, across a stage change (%zu presses) | %.2f ms | ≤ 5 ms |\n",
                across.size(), median(across));
    std::printf("| CPU during a 3 s wait | %.3f ms | ≤ 5 ms |\n", median(cpu));
    std::printf("| peak memory | %.1f MB | < 20 MB |\n", median(peak));
    std::printf("| under openbox: a minimised window restored, from the request to its picture on screen (%zu restores) "
                "| %.2f ms | |\n",
                restored.size(), median(restored));
    std::printf("| the same, openbox's animation of the restore turned off | %.2f ms | |\n", median(restored_quietly));
    return 0;
}
