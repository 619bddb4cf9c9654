/*
 * Implements XClient on one Xlib connection that ignores X errors. Every window read goes through
 * MIT-SHM into a shared-memory segment the size of the screen. Windows are found by walking the
 * tree from the root, and picture checks place the headless picture at a whole scale and compare
 * pixels. Keys go through XTEST, and window-manager requests go as client messages. For timing, a
 * DAMAGE object on the watched window and a poll on the connection let shown and next_mapped sleep
 * until the server reports something.
 */
#include "tests/support/x_client.h"

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/graph/headless.h"

// After everything else: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace testing_support {

using std::chrono::milliseconds;

namespace {

// Returning 0 lets the program go on after an X error instead of Xlib's default handler, which
// exits.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

// Where the picture lies in a window: at the largest whole factor that fits the window's size,
// centred.
struct Placement {
    int width = 0, height = 0, scale = 1, left = 0, top = 0;
    Visual* visual = nullptr;
    int depth = 0;
};

bool placement(Display* x, Window window, Placement* p) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, window, &a)) return false;
    p->width = a.width, p->height = a.height, p->visual = a.visual, p->depth = a.depth;
    // For example, a window 3.5 times the picture's width and 2.2 times its height gets scale 2,
    // and a window narrower or shorter than the picture gets 1.
    p->scale = std::max(1, std::min(a.width / graph::headless::width, a.height / graph::headless::height));
    // Negative when the window is smaller than the picture at scale 1: the picture then starts
    // left of or above the window.
    p->left = (a.width - graph::headless::width * p->scale) / 2;
    p->top = (a.height - graph::headless::height * p->scale) / 2;
    return true;
}

bool is_viewable(Display* x, Window window) {
    XWindowAttributes a;
    return XGetWindowAttributes(x, window, &a) && a.map_state == IsViewable;
}

// The viewable window titled title among parent's descendants, other than other; 0 when none.
Window find_below(Display* x, Window parent, const std::string& title, Window other) {
    Window root, above, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, parent, &root, &above, &children, &count)) return 0;
    Window found = 0;
    // Depth first over the children in the order XQueryTree gives them (bottom of the stack
    // first), stopping at the first match.
    for (unsigned i = 0; i < count && !found; ++i) {
        // An unviewable window is skipped together with its whole subtree.
        if (!is_viewable(x, children[i])) continue;
        char* name = nullptr;
        if (children[i] != other && XFetchName(x, children[i], &name) && name && title == name) found = children[i];
        if (name) XFree(name);
        // Descendants of other are still searched; only other itself is never returned.
        if (!found) found = find_below(x, children[i], title, other);
    }
    if (children) XFree(children);
    return found;
}

// An image of part of a window in the shared segment; none when it could not be read.
struct Image {
    XImage* image = nullptr;
    Image() = default;
    Image(Image&& other) noexcept : image(std::exchange(other.image, nullptr)) {}
    Image& operator=(Image&&) = delete;
    ~Image() {
        if (!image) return;
        image->data = nullptr;  // the segment's, not the image's own
        XDestroyImage(image);
    }
    std::uint32_t rgb_at(int x, int y) const {
        // At 32 bits per pixel the row is read directly, and other formats go through XGetPixel;
        // the mask keeps the low 24 bits of colour.
        if (image->bits_per_pixel == 32)
            return reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line)[x] & 0xFFFFFF;
        return std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
    }
};

// The part of the window at left, top of this size, placed as p says, read into the segment.
Image read(Display* x, XShmSegmentInfo& shm, Window window, const Placement& p, int left, int top, int width,
           int height) {
    Image image;
    image.image =
        XShmCreateImage(x, p.visual, unsigned(p.depth), ZPixmap, shm.shmaddr, &shm, unsigned(width), unsigned(height));
    // On a failed read the created XImage is destroyed along with image, and an empty one is
    // returned.
    if (image.image && !XShmGetImage(x, window, image.image, left, top, AllPlanes)) return Image();
    return image;
}

// A client message about the window: to the window itself, or to the window manager, which
// takes its requests on the root window.
void send_message(Display* x, Window window, const char* type, long first, bool to_window_manager) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = CurrentTime;
    const Window to = to_window_manager ? DefaultRootWindow(x) : window;
    // Requests to the window manager go to the root with the substructure masks; an empty mask
    // sends the event to the client that created the window.
    XSendEvent(x, to, False, to_window_manager ? SubstructureRedirectMask | SubstructureNotifyMask : NoEventMask,
               &event);
    XFlush(x);
}

}  // namespace

// A segment of shared memory the size of the screen, attached by both sides.
struct XClient::Shared {
    XShmSegmentInfo info{};
};

XClient::XClient(const std::string& display) : shared_(std::make_unique<Shared>()) {
    XSetErrorHandler(ignore_x_errors);
    x_ = XOpenDisplay(display.c_str());
    if (!x_) throw std::runtime_error("cannot open display " + display);
    int event_base, error_base, major, minor;
    if (!XShmQueryExtension(x_) || !XTestQueryExtension(x_, &event_base, &error_base, &major, &minor) ||
        !XDamageQueryExtension(x_, &damage_event_, &error_base)) {
        XCloseDisplay(x_);
        throw std::runtime_error("the server of " + display + " lacks MIT-SHM, XTEST or DAMAGE");
    }
    // Four bytes per pixel for the whole screen, so a window up to the screen's size fits at 32
    // bits per pixel.
    const std::size_t size = std::size_t(DisplayWidth(x_, 0)) * std::size_t(DisplayHeight(x_, 0)) * 4;
    XShmSegmentInfo& shm = shared_->info;
    shm.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    shm.shmaddr = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    XShmAttach(x_, &shm);
    // Waits until the server has handled the attach before the segment is marked for removal
    // below.
    XSync(x_, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);  // freed once both sides have let it go
}

XClient::~XClient() {
    XShmDetach(x_, &shared_->info);
    shmdt(shared_->info.shmaddr);
    XCloseDisplay(x_);
}

XWindow XClient::find_window(const std::string& title, XWindow other, Clock::time_point deadline) {
    for (;;) {
        const XWindow found = find_below(x_, DefaultRootWindow(x_), title, other);
        // At least one search runs, even when the deadline has already passed; between tries it
        // sleeps 2 ms.
        if (found || Clock::now() >= deadline) return found;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

bool XClient::viewable(XWindow window) { return is_viewable(x_, window); }

bool XClient::focused(XWindow window) {
    Window focus;
    int revert;
    XGetInputFocus(x_, &focus, &revert);
    return focus == window;
}

std::pair<int, int> XClient::size_of(XWindow window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, window, &a)) return {0, 0};
    return {a.width, a.height};
}

std::string XClient::difference(XWindow window, const Picture& picture) {
    Placement p;
    if (!placement(x_, window, &p)) return "no window";
    const Image image = read(x_, shared_->info, window, p, 0, 0, p.width, p.height);
    if (!image.image) return "no image";
    const int width = graph::headless::width, height = graph::headless::height;
    // For example, with scale 2 and left 10, window columns 10 and 11 show picture column 0, and
    // column 9 is black.
    std::vector<int> column(std::size_t(p.width),
                            -1);  // of the picture, at each of the window's; -1: the black around it
    // Clamped to the window, so a negative left (a window smaller than the picture) fills no
    // column outside it.
    for (int x = std::max(0, p.left); x < std::min(p.width, p.left + width * p.scale); ++x)
        column[std::size_t(x)] = (x - p.left) / p.scale;
    for (int y = 0; y < p.height; ++y) {
        const int row = y >= p.top && y < p.top + height * p.scale ? (y - p.top) / p.scale : -1;
        for (int x = 0; x < p.width; ++x) {
            const int c = column[std::size_t(x)];
            const std::uint32_t expected =
                row >= 0 && c >= 0 ? graph::headless::rgb(picture[std::size_t(row) * width + std::size_t(c)]) : 0;
            const std::uint32_t actual = image.rgb_at(x, y);
            // The scan goes row by row from the top and reports only the first pixel that differs.
            if (actual == expected) continue;
            char text[128];
            std::snprintf(text, sizeof text, "window %dx%d, pixel %d,%d is %06X, not %06X", p.width, p.height, x, y,
                          actual, expected);
            return text;
        }
    }
    return "";
}

bool XClient::shows_pixel(XWindow window, const Picture& picture, int x, int y) {
    Placement p;
    if (!placement(x_, window, &p)) return false;
    // Reads the top-left window pixel of the scaled block: with scale 3 and left 5, picture column
    // 2 is read at window column 11.
    const Image image = read(x_, shared_->info, window, p, p.left + x * p.scale, p.top + y * p.scale, 1, 1);
    return image.image && image.rgb_at(0, 0) ==
                              graph::headless::rgb(picture[std::size_t(y) * graph::headless::width + std::size_t(x)]);
}

std::string XClient::type(const std::vector<std::string>& keys) {
    std::string missing;
    for (const auto& key : keys) {
        // An unknown name gives keycode 0, as does a keysym with no key in the keymap; only the
        // first such name is returned, and later keys are still typed.
        const KeyCode code = XKeysymToKeycode(x_, XStringToKeysym(key.c_str()));
        if (!code) {
            if (missing.empty()) missing = key;
            continue;
        }
        XTestFakeKeyEvent(x_, code, True, CurrentTime);
        // Each key is released before the next is pressed, so Shift_L followed by a types a
        // lowercase a.
        XTestFakeKeyEvent(x_, code, False, CurrentTime);
    }
    XSync(x_, False);
    return missing;
}

void XClient::send_close(XWindow window) {
    send_message(x_, window, "WM_PROTOCOLS", long(XInternAtom(x_, "WM_DELETE_WINDOW", False)), false);
}

bool XClient::minimise(XWindow window, Clock::time_point deadline) {
    // XIconifyWindow sends the window manager its request; the loop then polls every millisecond
    // until the window stops being viewable.
    XIconifyWindow(x_, window, DefaultScreen(x_));
    XFlush(x_);
    while (viewable(window)) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

void XClient::restore(XWindow window) {
    send_message(x_, window, "_NET_ACTIVE_WINDOW", 2 /* from a pager or task bar */, true);
}

void XClient::watch_new_windows() {
    // MapNotify events now come for every window mapped as a direct child of the root.
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    XWarpPointer(x_, 0, DefaultRootWindow(x_), 0, 0, 0, 0, 0, 0);  // off the windows: only the focus takes keys
    XSync(x_, False);
}

XWindow XClient::next_mapped(Clock::time_point deadline) {
    XEvent event;
    while (next_event(deadline, &event)) {
        if (event.type == MapNotify) {
            // The mapped window is given the focus so that typed keys reach it.
            XSetInputFocus(x_, event.xmap.window, RevertToParent, CurrentTime);
            return event.xmap.window;
        }
    }
    return 0;
}

void XClient::watch(XWindow window) {
    // XDamageReportNonEmpty reports once when the damage goes from empty to non-empty; the
    // subtract in shown and settle re-arms it.
    damage_ = XDamageCreate(x_, window, XDamageReportNonEmpty);
    XSync(x_, False);
}

XClient::Clock::time_point XClient::shown(XWindow window, const Picture& picture, Clock::time_point deadline) {
    // A window that already shows the picture returns the time of the call.
    auto changed = Clock::now();
    for (;;) {
        if (difference(window, picture).empty()) return changed;
        XEvent event;
        do {
            if (!next_event(deadline, &event)) return deadline;
        } while (event.type != damage_event_ + XDamageNotify);
        changed = Clock::now();
        XDamageSubtract(x_, damage_, 0, 0);  // the next change is reported again
    }
}

void XClient::settle() {
    XDamageSubtract(x_, damage_, 0, 0);
    // True discards events already queued, so DamageNotify events from before are forgotten.
    XSync(x_, True);
}

void XClient::forget_window() {
    if (damage_) XDamageDestroy(x_, damage_);
    damage_ = 0;
    XSync(x_, True);
}

bool XClient::next_event(Clock::time_point deadline, XEvent* event) {
    while (!XPending(x_)) {
        // Truncated to whole milliseconds: 3.7 ms left gives 3 and a poll of 4, while 0.9 ms left
        // gives 0 and ends at once.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(x_), POLLIN, 0};
        // poll sleeps until the server sends something or the time runs out; XPending then reads
        // it.
        poll(&connection, 1, int(left) + 1);
    }
    XNextEvent(x_, event);
    return true;
}

}  // namespace testing_support
