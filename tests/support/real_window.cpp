#include "tests/support/real_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/graph/headless.h"
#include "tests/support/process.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace graph_test {
namespace {

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }  // a window may go while it is read

// Where the picture should lie in the window: at the largest whole factor that fits the
// window's size, centred on black.
struct Placement {
    int width = 0, height = 0, scale = 1, left = 0, top = 0;
};

bool placement(Display* x, XWindow window, Placement* p) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, window, &a)) return false;
    p->width = a.width, p->height = a.height;
    p->scale = std::max(1, std::min(a.width / 640, a.height / 480));
    p->left = (a.width - 640 * p->scale) / 2, p->top = (a.height - 480 * p->scale) / 2;
    return true;
}

// The viewable window titled title among parent's descendants, other than other; 0 when none.
XWindow find_below(Display* x, XWindow parent, const std::string& title, XWindow other) {
    XWindow root, above, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &above, &children, &count)) return 0;
    XWindow found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        if (children[i] != other && XFetchName(x, children[i], &name) && name && std::string(name) == title)
            found = children[i];
        if (name) XFree(name);
        if (!found) found = find_below(x, children[i], title, other);
    }
    if (children) XFree(children);
    return found;
}

std::uint32_t rgb_at(XImage* image, int x, int y) {
    if (image->bits_per_pixel == 32)
        return reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line)[x] & 0xFFFFFF;
    return std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
}

}  // namespace

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

std::string xdotool(const std::vector<std::string>& arguments) {
    const auto finished = testing_support::run_program("/usr/bin/xdotool", "/dev/null", "", arguments, 10);
    return finished.out;
}

std::string wmctrl(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"-i"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return testing_support::run_program("/usr/bin/wmctrl", "/dev/null", "", all, 10).out;
}

void RealWindow::start_display(bool window_manager) {
    try {
        display_ = std::make_unique<testing_support::VirtualDisplay>(1600, 1200, window_manager);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    display_->make_default();
    setenv("TSAN_OPTIONS", "halt_on_error=1", 0);  // a race in the program stops it, and so fails the test
}

void RealWindow::SetUp() {
    XSetErrorHandler(ignore_x_errors);
    ASSERT_TRUE(display_) << "no display";
    x_ = XOpenDisplay(display_->name().c_str());
    ASSERT_NE(x_, nullptr) << "cannot open display " << display_->name();
}

void RealWindow::TearDown() {
    if (x_) XCloseDisplay(x_);
}

XWindow RealWindow::find_window(const std::string& title, XWindow other, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const XWindow found = find_below(x_, DefaultRootWindow(x_), title, other);
        if (found || Clock::now() >= deadline) return found;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

std::string RealWindow::difference(XWindow window, const Picture& picture) {
    Placement p;
    if (!placement(x_, window, &p)) return "no window";
    XImage* image = XGetImage(x_, window, 0, 0, unsigned(p.width), unsigned(p.height), AllPlanes, ZPixmap);
    if (!image) return "no image";
    std::string why;
    for (int y = 0; y < p.height && why.empty(); ++y)
        for (int x = 0; x < p.width && why.empty(); ++x) {
            const int px = x - p.left, py = y - p.top;
            const bool inside = px >= 0 && py >= 0 && px < 640 * p.scale && py < 480 * p.scale;
            const std::uint32_t expected = inside ? graph::headless::rgb(picture[py / p.scale * 640 + px / p.scale]) : 0;
            const std::uint32_t actual = rgb_at(image, x, y);
            if (actual != expected) {
                char text[128];
                std::snprintf(text, sizeof text, "window %dx%d, pixel %d,%d is %06X, not %06X", p.width, p.height, x, y,
                              actual, expected);
                why = text;
            }
        }
    XDestroyImage(image);
    return why;
}

bool RealWindow::shows_pixel(XWindow window, const Picture& picture, int x, int y) {
    Placement p;
    if (!placement(x_, window, &p)) return false;
    XImage* image = XGetImage(x_, window, p.left + x * p.scale, p.top + y * p.scale, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const bool same = rgb_at(image, 0, 0) == graph::headless::rgb(picture[y * 640 + x]);
    XDestroyImage(image);
    return same;
}

double RealWindow::wait_for(XWindow window, const Picture& picture, Clock::time_point start, std::string* why, int x, int y) {
    const auto deadline = Clock::now() + milliseconds(5000);
    while (!shows_pixel(window, picture, x, y) && Clock::now() < deadline) continue;
    const double arrived = ms_since(start);
    do {
        *why = difference(window, picture);
        if (why->empty()) return arrived;
    } while (Clock::now() < deadline);
    return -1;
}

bool RealWindow::viewable(XWindow window) {
    XWindowAttributes a;
    return XGetWindowAttributes(x_, window, &a) && a.map_state == IsViewable;
}

bool RealWindow::focused(XWindow window) {
    XWindow focus;
    int revert;
    XGetInputFocus(x_, &focus, &revert);
    return focus == window;
}

void RealWindow::activate(XWindow window) {
    wmctrl({"-a", std::to_string(window)});
    ASSERT_TRUE(until([&] { return viewable(window) && focused(window); })) << "window " << window << " not active";
}

void RealWindow::send_close(XWindow window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, window, False, NoEventMask, &event);
    XFlush(x_);
}

void RealWindow::type(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        const KeyCode code = XKeysymToKeycode(x_, XStringToKeysym(key.c_str()));
        if (!code) {
            ADD_FAILURE() << "no key for " << key;
            continue;
        }
        XTestFakeKeyEvent(x_, code, True, CurrentTime);
        XTestFakeKeyEvent(x_, code, False, CurrentTime);
    }
    XSync(x_, False);
}

}  // namespace graph_test
