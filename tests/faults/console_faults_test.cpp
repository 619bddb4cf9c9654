// What a keyboard, a terminal or a shell can do to a console program: floods of keys, held
// keys, signals while it waits and while it writes, a terminal that goes away, streams that are
// closed. Each ends promptly, with the status that says what happened, and gives the terminal back.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/terminal_codes.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"

using testing_support::exited_with;
using testing_support::killed_by;
using testing_support::on_terminal;
using testing_support::PtySession;
using testing_support::same_settings;

namespace {

using program_paths::elimtrace;
using program_paths::fittrace;

// A whole run as the terminal shows it: the screen cleared, then the program's transcript.
std::string whole_run_on_terminal(const std::string& program) {
    return std::string(terminal_codes::home_and_clear) + on_terminal(expected::transcript(program).text);
}

TEST(ConsoleFaults, TenThousandKeysTypedAheadEndTheRunNormally) {
    PtySession session(elimtrace);
    const auto before = session.initial_settings();
    ASSERT_TRUE(session.wait_until_reading());
    session.type(std::string(10000, 'k'));
    EXPECT_EQ(session.wait_for_exit(), 0);
    // The keys left over once the program ended are the terminal's again, and it echoes them.
    EXPECT_TRUE(session.output().starts_with(whole_run_on_terminal("elimtrace"))) << session.output();
    EXPECT_TRUE(same_settings(session.settings(), before));
}

TEST(ConsoleFaults, AKeyHeldDownEndsTheRunNormally) {
    PtySession session(fittrace);
    const auto before = session.initial_settings();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (session.running() && std::chrono::steady_clock::now() < deadline) {
        session.type("x");  // faster than any keyboard repeats
        session.output();
        usleep(2000);
    }
    EXPECT_EQ(session.wait_for_exit(), 0);
    // Keys typed before the program took the terminal, or after it gave the terminal back, were
    // echoed by it: the whole run stands between such echoes and nothing else.
    const std::string output = session.output();
    const std::size_t run = output.find(whole_run_on_terminal("fittrace"));
    ASSERT_NE(run, std::string::npos) << output;
    const std::string echoed = output.substr(0, run) + output.substr(run + whole_run_on_terminal("fittrace").size());
    EXPECT_EQ(echoed.find_first_not_of('x'), std::string::npos) << output;
    EXPECT_TRUE(same_settings(session.settings(), before));
}

// Ctrl-S stops the terminal's output, so the program is caught in the middle of a write.
TEST(ConsoleFaults, SignalsWhileTheProgramWritesGiveTheTerminalBack) {
    for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        PtySession session(fittrace);
        const auto before = session.initial_settings();
        ASSERT_TRUE(session.wait_until_reading());
        session.type("\x13" + std::string(20, 'x'));
        ASSERT_TRUE(session.wait_until_writing_blocked()) << signal_number;
        kill(session.pid(), signal_number);
        EXPECT_TRUE(killed_by(session.wait_for_exit(), signal_number)) << signal_number;
        EXPECT_TRUE(same_settings(session.settings(), before)) << signal_number;
    }
}

TEST(ConsoleFaults, ATerminalClosedDuringAWaitHangsTheProgramUp) {
    PtySession session(elimtrace);
    ASSERT_TRUE(session.wait_until_reading());
    session.close_master();
    EXPECT_TRUE(killed_by(session.wait_for_exit(), SIGHUP));
}

// Started with hang-ups ignored (nohup): the wait ends at the end of input, and the next write
// to the terminal that is no longer there is run-time error 101.
TEST(ConsoleFaults, ATerminalThatWentAwayUnderNohupIsAFailedWrite) {
    PtySession session("/bin/sh", {"-c", std::string("trap '' HUP; exec '") + elimtrace + "'"});
    ASSERT_TRUE(session.wait_until_reading());
    session.close_master();
    EXPECT_TRUE(exited_with(session.wait_for_exit(), 101));
}

TEST(ConsoleFaults, AClosedStandardInputEndsEveryWait) {
    const auto run = testing_support::run_program(elimtrace, testing_support::closed_input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected::transcript("elimtrace").text);
    EXPECT_EQ(run.err, "");
}

TEST(ConsoleFaults, AClosedStandardOutputIsAFailedWrite) {
    const auto run =
        testing_support::run_program("/bin/sh", "/dev/null", "", {"-c", std::string("exec '") + elimtrace + "' >&-"});
    EXPECT_TRUE(exited_with(run.status, 101));
    EXPECT_EQ(run.err.rfind("Runtime error 101 at $", 0), 0u) << run.err;
}

}  // namespace
