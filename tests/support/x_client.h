// A client of an X server that watches and drives a program's window as a user's desktop does:
// windows found by their title, their contents read back (through MIT-SHM) and compared with a
// picture drawn headless, keys typed through XTEST as from the keyboard, the requests that a
// window manager's buttons and task bar make, and a window's changes reported through DAMAGE.
// The tests of programs in the real window and the measuring programs in bench/ drive windows only
// through this; without the test framework, so that bench/ builds without it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/picture.h"

struct _XDisplay;  // Xlib's Display and XEvent; its header's macros (None, Bool, Status) stay out of here
union _XEvent;

namespace testing_support {

using XWindow = unsigned long;  // an X window id

class XClient {
public:
    using Clock = std::chrono::steady_clock;

    // Connects to the display (":N"). Throws std::runtime_error when it cannot, or when the server
    // lacks MIT-SHM, XTEST or DAMAGE. X errors are ignored: a window may go while it is read.
    explicit XClient(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    _XDisplay* display() const { return x_; }  // for what a test asks of the server itself

    // The viewable window titled title (at any depth, a window manager having framed it), other
    // than the one given; 0 when none appears before the deadline.
    XWindow find_window(const std::string& title, XWindow other, Clock::time_point deadline);

    bool viewable(XWindow window);                // mapped, with all its ancestors
    bool focused(XWindow window);                 // it has the keyboard
    std::pair<int, int> size_of(XWindow window);  // width and height; 0, 0 when there is no such window

    // Whether the window shows the picture at the largest whole factor that fits its size,
    // centred on black: "" when it does, otherwise how it differs.
    std::string difference(XWindow window, const Picture& picture);

    // Whether the window shows the picture's pixel (x, y) in its colour: a cheap look, to time
    // the picture's arrival finely.
    bool shows_pixel(XWindow window, const Picture& picture, int x, int y);

    // Presses and releases each key (an X keysym name: "space", "a", "F1", "Up", "Shift_L") in
    // turn, to the window with the focus, and returns once the server has taken them; the first
    // name that is no key ("" when every one is), which is left out.
    std::string type(const std::vector<std::string>& keys);

    void send_close(XWindow window);  // asks the window to close, as a window manager's close button does
    // Asks the window manager to minimise the window, as its button does, and waits until it
    // has; false when it has not by the deadline.
    bool minimise(XWindow window, Clock::time_point deadline);
    // Asks the window manager to bring the window back and give it the keyboard, as a click on
    // its entry in a task bar does.
    void restore(XWindow window);

    // Watching, for timing: from watch_new_windows on, next_mapped returns each top-level window
    // as it is mapped, giving it the keyboard. One window at a time is watched for changes:
    // shown waits until it shows the picture and returns the time of the change that brought it
    // (the deadline when none did); settle forgets the changes so far. Between changes this
    // process sleeps, so that it takes no CPU from the program it times.
    void watch_new_windows();
    XWindow next_mapped(Clock::time_point deadline);  // 0 when none before the deadline
    void watch(XWindow window);
    Clock::time_point shown(XWindow window, const Picture& picture, Clock::time_point deadline);
    void settle();
    void forget_window();  // stops watching the window

private:
    struct Shared;
    bool next_event(Clock::time_point deadline, _XEvent* event);  // sleeps until one comes; false at the deadline

    _XDisplay* x_ = nullptr;
    std::unique_ptr<Shared> shared_;  // the memory that windows are read into, shared with the server
    int damage_event_ = 0;
    unsigned long damage_ = 0;  // the watched window's
};

}  // namespace testing_support
