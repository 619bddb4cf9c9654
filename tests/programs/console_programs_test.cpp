// The three console programs as a student meets them: whole transcripts, key presses on a
// terminal, interruptions, and output that cannot be written.

#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "tests/programs/expected/fittrace.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"

using testing_support::exited_with;
using testing_support::Finished;
using testing_support::killed_by;
using testing_support::PtySession;
using testing_support::run_program;

namespace {

const std::string elimtrace = program_paths::elimtrace;
const std::string fittrace = program_paths::fittrace;
const std::string fitsilent = program_paths::fitsilent;
const std::string probe = program_paths::console_probe;

const std::string residual_ok = "Az \"Ax=b\" vektoregyenlet teljesül 0.000000001-pontossággal? OK.\n";
const std::string pass_through_ok =
    "A \"parabolák a pontokon átmennek\" állítás teljesül 0.000000001-pontossággal? OK.\n";

std::string pivot(const std::string& middle) { return "****\n\r" + middle + "\n\r****\n"; }

TEST(Elimtrace, PrintsTheWholeEliminationOfItsSystem) {
    const std::string expected =
        "**** Kezdetben. ****\n"
        "        A-mátrix       =b-vektor\n"
        "  1:  2.00  1.00  1.00 =  4.00\n"
        "  2:  1.00  3.00  2.00 =  6.00\n"
        "  3:  1.00  2.00  2.00 =  5.00\n" +
        pivot("A(z) 1. oszlop legnagyobbja: 2.00 (1)") +
        "**** A(z) 1 transzformáció után. ****\n"
        "        A-mátrix       =b-vektor\n"
        "  1:  1.00  0.50  0.50 =  2.00\n"
        "  2:  0.00  2.50  1.50 =  4.00\n"
        "  3:  0.00  1.50  1.50 =  3.00\n" +
        pivot("A(z) 2. oszlop legnagyobbja: 2.50 (2)") +
        "**** A(z) 2 transzformáció után. ****\n"
        "        A-mátrix       =b-vektor\n"
        "  1:  1.00  0.00  0.20 =  1.20\n"
        "  2:  0.00  1.00  0.60 =  1.60\n"
        "  3:  0.00  0.00  0.60 =  0.60\n" +
        pivot("A(z) 3. oszlop legnagyobbja: 0.60 (3)") +
        "**** A(z) 3 transzformáció után. ****\n"
        "        A-mátrix       =b-vektor\n"
        "  1:  1.00  0.00  0.00 =  1.00\n"
        "  2:  0.00  1.00  0.00 =  1.00\n"
        "  3:  0.00  0.00  1.00 =  1.00\n"
        "x-vektor:\n"
        "  1.: 1.00\n"
        "  2.: 1.00\n"
        "  3.: 1.00\n" +
        residual_ok;
    const Finished run = run_program(elimtrace);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST(Fitsilent, ListsTheMirrorSymmetricChainAndBothVerdicts) {
    const Finished run = run_program(fitsilent);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "x-vektor:\n"
              "  1.=-15.00\n  2.=18.00\n  3.= 1.00\n  4.= 6.00\n  5.=-24.00\n  6.=22.00\n"
              "  7.= 6.00\n  8.=-24.00\n  9.=22.00\n 10.=-15.00\n 11.=102.00\n 12.=-167.00\n" +
                  residual_ok + pass_through_ok);
}

TEST(Fittrace, TracesTheChainSystemListsItsParabolasAndBothVerdicts) {
    const Finished run = run_program(fittrace);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected::fittrace());
    EXPECT_EQ(run.err, "");
}

// Presses one key at every wait until the program ends; returns the number of presses.
int presses_until_end(PtySession& session, const std::vector<std::string>& keys = {"x"}) {
    int presses = 0;
    while (session.wait_until_reading()) {
        session.type(keys[std::size_t(presses) % keys.size()]);
        ++presses;
    }
    return presses;
}

TEST(ConsoleKeys, EachProgramEndsAfterItsPausesAndGivesTheTerminalBack) {
    // fittrace pauses at its first system, after its 9 steps and 5 row exchanges, and twice at the end.
    const struct {
        std::string program;
        int presses;
    } cases[] = {{elimtrace, 6}, {fitsilent, 2}, {fittrace, 1 + 9 + 5 + 2}};
    for (const auto& c : cases) {
        PtySession session(c.program);
        const auto before = session.initial_settings();
        EXPECT_EQ(presses_until_end(session), c.presses) << c.program;
        EXPECT_EQ(session.wait_for_exit(), 0) << c.program;
        EXPECT_TRUE(testing_support::same_settings(session.settings(), before)) << c.program;
        EXPECT_EQ(session.output().substr(0, 7), "\x1b[H\x1b[2J") << "the screen is cleared first";
    }
}

TEST(ConsoleKeys, AKeyThatSendsSeveralBytesEndsOneWait) {
    // Up arrow, F5, é in UTF-8, Esc alone, Alt-x, F1 as an SS3 key, F1 on the Linux console,
    // € (not in code page 437), a lone continuation byte, é cut short.
    const std::vector<std::string> keys = {"\x1b[A", "\x1b[15~", "\xc3\xa9", "\x1b",     "\x1bx",
                                           "\x1bOP",  "\x1b[[A",   "\xe2\x82\xac", "\xa9", "\xc3"};
    PtySession session(probe, {"keys", "10"});
    EXPECT_EQ(presses_until_end(session, keys), 10);
    EXPECT_EQ(session.wait_for_exit(), 0);
    // Each wait reports the character of its key: Esc for the sequences, é as CP437 130, and '?'
    // for the character without a code and for the bytes that are no character.
    EXPECT_NE(session.output().find("ready\r\n27\r\n27\r\n130\r\n27\r\n27\r\n27\r\n27\r\n63\r\n63\r\n63\r\n"),
              std::string::npos);
}

TEST(ConsoleKeys, AltWithACharacterBeyondAsciiEndsOneWait) {
    // Alt-é as a terminal sends it (ESC, then é in UTF-8), then x: Esc for the one, x for the other.
    PtySession session(probe, {"keys", "2"});
    EXPECT_EQ(presses_until_end(session, {"\x1b\xc3\xa9", "x"}), 2);
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_NE(session.output().find("ready\r\n27\r\n120\r\n"), std::string::npos) << session.output();
}

TEST(ConsoleKeys, KeysTypedAheadEndTheFollowingWaitsUnechoed) {
    PtySession session(elimtrace);
    ASSERT_TRUE(session.wait_until_reading());
    session.type("#%#%#%");  // the first wait has begun: six keys for the six waits
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_NE(session.output().find("OK."), std::string::npos);
    EXPECT_EQ(session.output().find_first_of("#%"), std::string::npos) << "a typed key was echoed";
}

TEST(ConsoleKeys, EndOfInputEndsEveryWait) {
    const Finished run = run_program(probe, "/dev/null", "", {"keys", "3"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ready\n0\n0\n0\n");
}

TEST(ConsoleInterruptions, EndingSignalsGiveTheTerminalBackAndEndTheProgramByThatSignal) {
    const struct {
        const char* how;
        std::string keys;  // typed at the second wait, or empty: the signal is sent
        int signal;
    } cases[] = {{"Ctrl-C", "\x03", SIGINT}, {"Ctrl-\\", "\x1c", SIGQUIT}, {"kill", "", SIGTERM}, {"hang-up", "", SIGHUP}};
    for (const auto& c : cases) {
        PtySession session(elimtrace);
        const auto before = session.initial_settings();
        ASSERT_TRUE(session.wait_until_reading());
        session.type("x");
        ASSERT_TRUE(session.wait_until_reading());
        if (c.keys.empty()) kill(session.pid(), c.signal);
        else session.type(c.keys);
        const int status = session.wait_for_exit();
        EXPECT_TRUE(killed_by(status, c.signal)) << c.how;
        // Everything written before the wait was on the screen: the last row of the second system.
        EXPECT_NE(session.output().find("  3:  0.00  1.50  1.50 =  3.00\r\n"), std::string::npos) << c.how;
        EXPECT_TRUE(testing_support::same_settings(session.settings(), before)) << c.how;
    }
}

TEST(ConsoleInterruptions, CtrlZGivesTheTerminalBackUntilTheProgramContinues) {
    PtySession session(elimtrace, {}, testing_support::Start::job);
    const auto before = session.initial_settings();
    ASSERT_TRUE(session.wait_until_reading());
    EXPECT_FALSE(testing_support::same_settings(session.settings(), before));
    session.type("\x1a");
    for (int i = 0; i < 300 && session.state() != 'T'; ++i) usleep(10000);
    ASSERT_EQ(session.state(), 'T');
    EXPECT_TRUE(testing_support::same_settings(session.settings(), before)) << "stopped, the shell has its terminal";
    kill(session.pid(), SIGCONT);
    ASSERT_TRUE(session.wait_until_reading());
    EXPECT_FALSE(testing_support::same_settings(session.settings(), before)) << "continued, the program has it again";
    EXPECT_EQ(presses_until_end(session), 6);
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(testing_support::same_settings(session.settings(), before));
}

TEST(ConsoleInterruptions, ARunTimeErrorGivesTheTerminalBackAndReportsItself) {
    PtySession session(probe, {"range"});
    const auto before = session.initial_settings();
    ASSERT_TRUE(session.wait_until_reading());
    session.type("x");
    const int status = session.wait_for_exit();
    EXPECT_TRUE(exited_with(status, 201));
    EXPECT_NE(session.output().find("Runtime error 201 at $"), std::string::npos);
    EXPECT_NE(session.output().find("40002"), std::string::npos) << "the report names the value";
    EXPECT_TRUE(testing_support::same_settings(session.settings(), before));
}

TEST(ConsoleOutput, AFailedWriteIsRunTimeError101ReportedOnStandardError) {
    for (const std::string& output : {std::string("/dev/full"), testing_support::closed_pipe}) {
        const Finished run = run_program(elimtrace, "/dev/null", output);
        EXPECT_TRUE(exited_with(run.status, 101)) << output;
        EXPECT_EQ(run.err.rfind("Runtime error 101 at $", 0), 0u) << output << ": " << run.err;
    }
}

TEST(ConsoleOutput, AReaderThatQuitsEarlyEndsTheProgramPromptly) {
    const std::string command = "'" + elimtrace + "' </dev/null | head -c 10";
    const Finished run = run_program("/bin/sh", "/dev/null", "", {"-c", command}, 5);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "**** Kezde");
}

}  // namespace
