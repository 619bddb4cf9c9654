// The console programs as a student meets them: whole runs against their expected transcripts
// (tests/expected/, made by make_transcripts), key presses on a terminal, interruptions, and
// output that cannot be written.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/terminal_codes.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"
#include "tests/support/recorded.h"

using testing_support::exited_with;
using testing_support::Finished;
using testing_support::killed_by;
using testing_support::on_terminal;
using testing_support::Program;
using testing_support::program_name;
using testing_support::PtySession;
using testing_support::run_program;

namespace {

const std::string elimtrace = program_paths::elimtrace;
const std::string probe = program_paths::console_probe;
const std::string cleared(terminal_codes::home_and_clear);

const char* const regenerate =
    "if the change was meant, build/tests/programs/make_transcripts writes the new "
    "transcripts into tests/expected/: read their difference and commit them with it";

// What each transcript shows, read against the procedure when it was made.
//   elimtrace: the 3 × 3 system, each column's pivot already on the diagonal (no exchange), the
//     solution (1, 1, 1), the residual check "OK.".
//   fittrace: the 9 × 9 system of three parabolas through (0, 1), (1, 4), (2, 1), (3, 4), (4, 1).
//     Each column's pivot is the entry of largest magnitude from the diagonal down, the uppermost
//     among equals (column 1: 4.00 in rows 3 and 6, row 3 taken); a pivot below the diagonal
//     exchanges whole rows first (columns 1, 2, 4, 5 and 7); a zero divided by a negative pivot, or
//     a rest of rounding just below zero, prints as -0.00. The coefficients (-3, 6, 1, 9, -42, 49,
//     -15, 102, -167) give parabola 2 through (2, 1), (3, 4) with parabola 1's slope -6 at 2, and
//     parabola 3 through (3, 4), (4, 1) with the slope 12 at 3; both checks "OK.".
//   fitsilent: no trace; the closed chain's mirror-symmetric coefficients (-15, 18, 1, 6, -24, 22,
//     6, -24, 22, -15, 102, -167) and both checks "OK.".
class ConsoleTranscript : public testing::TestWithParam<Program> {
protected:
    expected::Transcript transcript() const { return expected::transcript(GetParam().name); }
};

TEST_P(ConsoleTranscript, AWholeRunFromNoInputIsItsTranscript) {
    const Finished run = run_program(GetParam().path);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, transcript().text) << regenerate;
    EXPECT_EQ(run.err, "");
}

TEST_P(ConsoleTranscript, EachWaitBeginsWhereItsTranscriptSays) {
    const expected::Transcript run = testing_support::record_transcript(GetParam().path);
    EXPECT_EQ(run.text, transcript().text) << "with a key at each wait; " << regenerate;
    EXPECT_EQ(run.waits, transcript().waits) << regenerate;
    EXPECT_EQ(run.waits.size(), std::size_t(GetParam().keys)) << "the keys a run takes, as programs/list.tsv says";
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

// Whether the terminal shows exactly text, once what the program wrote has come through.
testing::AssertionResult shows(PtySession& session, const std::string& text) {
    for (int i = 0; i < 200 && session.output().size() < text.size(); ++i) usleep(5000);
    if (session.output() == text) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the terminal shows\n"
                                       << session.output() << "\nwhere it should show\n"
                                       << text;
}

TEST_P(ConsoleTranscript, OnATerminalEachWaitShowsWhatWasWrittenBeforeItAndTheEndGivesTheTerminalBack) {
    const expected::Transcript expected = transcript();
    PtySession session(GetParam().path);
    const auto before = session.initial_settings();
    std::size_t wait = 0;
    while (session.wait_until_reading()) {
        ++wait;
        ASSERT_LE(wait, expected.waits.size()) << "more waits than the transcript's";
        ASSERT_TRUE(shows(session, cleared + on_terminal(expected.at_wait(wait)))) << "at wait " << wait;
        session.type("x");
    }
    EXPECT_EQ(wait, expected.waits.size());
    EXPECT_EQ(session.wait_for_exit(), 0);
    EXPECT_TRUE(shows(session, cleared + on_terminal(expected.text))) << "the screen is cleared first";
    EXPECT_TRUE(testing_support::same_settings(session.settings(), before));
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleTranscript, testing::ValuesIn(testing_support::console_programs),
                         program_name);

// The lines of a run's text as the screen shows them.
std::vector<std::string> screen_lines(const std::string& text) {
    std::vector<std::string> shown;
    std::string line;
    for (const char c : text) {
        if (c == '\n') shown.push_back(line), line.clear();
        else if (c != '\r') line += c;  // a carriage return at a line's start moves nothing
    }
    return shown;
}

// Whether the README's first example block under the heading is a run of these lines: every line
// of the block but the "…" that leaves some out is a line of the run, each stretch between two
// "…" a piece of consecutive lines, the stretches in order.
testing::AssertionResult readme_example_is(const std::string& heading, const std::vector<std::string>& shown) {
    std::ifstream readme(std::string(program_paths::source_dir) + "/README.md");
    std::string line;
    while (std::getline(readme, line) && line != heading) {}
    while (std::getline(readme, line) && line != "```") {}
    std::vector<std::vector<std::string>> stretches(1);
    while (std::getline(readme, line) && line != "```") {
        if (line == "…") stretches.emplace_back();
        else stretches.back().push_back(line);
    }
    if (stretches.front().empty())
        return testing::AssertionFailure() << "README.md has no example under \"" << heading << "\"";
    auto from = shown.begin();
    for (const auto& stretch : stretches) {
        const auto found = std::search(from, shown.end(), stretch.begin(), stretch.end());
        if (found == shown.end())
            return testing::AssertionFailure() << "the example from \"" << stretch.front() << "\" on is not the run's";
        from = found + std::ptrdiff_t(stretch.size());
    }
    return testing::AssertionSuccess();
}

TEST(Readme, ItsExamplesAreTheProgramsRuns) {
    EXPECT_TRUE(readme_example_is("## What elimtrace shows", screen_lines(expected::transcript("elimtrace").text)));
    const testing_support::Finished fractions =
        testing_support::run_program(program_paths::elimtrace, "/dev/null", "", {"--fractions", "--operations"});
    ASSERT_TRUE(testing_support::exited_with(fractions.status, 0)) << fractions.err;
    EXPECT_TRUE(readme_example_is("## As on paper / mint a papíron", screen_lines(fractions.out)));
    const std::string answers = testing::TempDir() + "readme-answers.txt";
    std::ofstream(answers)
        << "1\n1 1/2 1/2 | 2\n0 5/2 3/2 | 4\n0 3/2 3/2 | 3\n3\n2\n1 0 0,2 | 1,2\n0 1 3/5 | 8/5\n0 0 3/5 | 3/5\n"
           "3\n1 0 0 | 1\n0 1 0 | 1\n0 0 1 | 1\n";
    const testing_support::Finished practice =
        testing_support::run_program(program_paths::elimtrace, answers, "", {"--practice", "--fractions"});
    std::remove(answers.c_str());
    ASSERT_TRUE(testing_support::exited_with(practice.status, 0)) << practice.err;
    EXPECT_TRUE(readme_example_is("## Your turn / gyakorlás", screen_lines(practice.out)));
}

// The README's table of the programs is the one the programs' list gives (scripts/programs-table;
// scripts/update-expected writes it into the README).
TEST(Readme, ItsTableListsEveryProgram) {
    std::ifstream readme(std::string(program_paths::source_dir) + "/README.md");
    const std::string text{std::istreambuf_iterator<char>(readme), {}};
    const std::size_t start = text.find("\n", text.find("<!-- programs: ")) + 1;
    const std::size_t end = text.find("<!-- end of programs -->");
    ASSERT_LT(start, end) << "README.md has no table of the programs between its markers";
    const testing_support::Finished table =
        testing_support::run_program(std::string(program_paths::source_dir) + "/scripts/programs-table");
    ASSERT_TRUE(testing_support::exited_with(table.status, 0)) << table.err;
    EXPECT_EQ(text.substr(start, end - start), table.out) << "scripts/update-expected writes it anew";
}

TEST(ConsoleKeys, AKeyThatSendsSeveralBytesEndsOneWait) {
    // Up arrow, F5, é in UTF-8, Esc alone, Alt-x, F1 as an SS3 key, F1 on the Linux console,
    // € (not in code page 437), a lone continuation byte, é cut short.
    const std::vector<std::string> keys = {"\x1b[A", "\x1b[15~", "\xc3\xa9",     "\x1b", "\x1bx",
                                           "\x1bOP", "\x1b[[A",  "\xe2\x82\xac", "\xa9", "\xc3"};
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
    EXPECT_TRUE(shows(session, cleared + on_terminal(expected::transcript("elimtrace").text))) << "no typed key echoed";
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
    } cases[] = {
        {"Ctrl-C", "\x03", SIGINT}, {"Ctrl-\\", "\x1c", SIGQUIT}, {"kill", "", SIGTERM}, {"hang-up", "", SIGHUP}};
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
        // Everything written before the wait was on the screen, and nothing after.
        EXPECT_TRUE(shows(session, cleared + on_terminal(expected::transcript("elimtrace").at_wait(2)))) << c.how;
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
    EXPECT_EQ(std::size_t(presses_until_end(session)), expected::transcript("elimtrace").waits.size());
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
    EXPECT_EQ(run.out, expected::transcript("elimtrace").text.substr(0, 10));
}

}  // namespace
