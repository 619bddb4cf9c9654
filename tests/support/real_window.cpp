/*
 * Carries out the RealWindow fixture. start_display brings up the suite's one virtual display, so
 * it must run before any test's SetUp. Each SetUp opens an XClient on that display and TearDown
 * drops the connection. The waiting helpers poll through that client.
 */
#include "tests/support/real_window.h"

#include <cstdlib>
#include <stdexcept>

namespace graph_test {

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string xdotool(const std::vector<std::string>& arguments) {
    return testing_support::run_program("/usr/bin/xdotool", "/dev/null", "", arguments, 10).out;
}

std::string wmctrl(const std::vector<std::string>& arguments) {
    // "-i" goes first so that wmctrl takes window arguments as numeric ids.
    std::vector<std::string> all{"-i"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return testing_support::run_program("/usr/bin/wmctrl", "/dev/null", "", all, 10).out;
}

void RealWindow::start_display(bool window_manager) {
    try {
        display_ = std::make_unique<testing_support::VirtualDisplay>(1600, 1200, window_manager);
    } catch (const std::exception& e) {
        // FAIL returns from this function, so display_ stays null and every test then stops at
        // SetUp's check on it.
        FAIL() << e.what();
    }
    display_->make_default();
    // With overwrite 0, a TSAN_OPTIONS already in the environment is kept.
    setenv("TSAN_OPTIONS", "halt_on_error=1", 0);  // a race in the program stops it, and so fails the test
}

void RealWindow::SetUp() {
    ASSERT_TRUE(display_) << "no display";
    try {
        client_ = std::make_unique<testing_support::XClient>(display_->name());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    x_ = client_->display();
}

void RealWindow::TearDown() { disconnect(); }

void RealWindow::disconnect() {
    client_.reset();
    x_ = nullptr;
}

double RealWindow::wait_for(XWindow window, const Picture& picture, Clock::time_point start, std::string* why, int x,
                            int y) {
    const auto deadline = Clock::now() + milliseconds(5000);
    while (!client_->shows_pixel(window, picture, x, y) && Clock::now() < deadline) continue;
    const double arrived = ms_since(start);
    // The whole picture is then compared until the same deadline; the do loop compares at least
    // once, even when the pixel never came.
    do {
        *why = difference(window, picture);
        if (why->empty()) return arrived;
    } while (Clock::now() < deadline);
    return -1;
}

void RealWindow::activate(XWindow window) {
    wmctrl({"-a", std::to_string(window)});
    ASSERT_TRUE(until([&] { return viewable(window) && focused(window); })) << "window " << window << " not active";
}

void RealWindow::type(const std::vector<std::string>& keys) {
    const std::string missing = client_->type(keys);
    EXPECT_EQ(missing, "") << "no key for " << missing;
}

}  // namespace graph_test
