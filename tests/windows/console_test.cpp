// The console programs and the console probe, cross-built for Windows and run under wine: from
// no input, the very bytes of their expected transcripts (tests/expected/); in a terminal (wine's
// console on a pseudo-terminal), the same waits and keys as on Linux, each wait showing the last
// line written before it, and the console's modes given back on every way out, as a witness
// program in the same console sees them.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/utf8.h"
#include "tests/support/expected.h"
#include "tests/support/process.h"
#include "tests/support/programs.h"
#include "tests/support/pty_session.h"

using testing_support::exited_with;
using testing_support::Finished;
using testing_support::Program;
using testing_support::PtySession;
using testing_support::run_program;

namespace {

using std::chrono::seconds;

const std::string wine_run = program_paths::wine_run;
const std::string elimtrace_exe = program_paths::windows::elimtrace;
const std::string probe_exe = program_paths::windows::console_probe;
const std::string witness_exe = program_paths::windows::console_witness;

constexpr int wine_seconds = 60;  // wine's first start in a fresh prefix takes many seconds

constexpr std::size_t console_columns = 80;  // wine's console: a longer line goes on in the next row

// The last line a program has written when wait k begins, as the console shows it: no carriage
// returns, and of a line longer than a row, what its last row shows.
std::string last_line_at_wait(const expected::Transcript& transcript, std::size_t k) {
    std::string written = transcript.at_wait(k);
    std::erase(written, '\r');
    if (written.ends_with('\n')) written.pop_back();  // the line feed that ends it
    const std::string line = written.substr(written.rfind('\n') + 1);
    // In UTF-8 a character starts at each byte that is no continuation byte.
    const auto starts_character = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const std::size_t characters = utf8::characters(line);
    std::size_t in_earlier_rows = characters == 0 ? 0 : (characters - 1) / console_columns * console_columns;
    std::size_t start = 0;
    for (; start < line.size(); ++start)
        if (starts_character(line[start]) && in_earlier_rows-- == 0) break;
    return line.substr(start);
}

// Wine's server and services up, and its prefix made, before the first program: what the programs
// write is then theirs alone.
class WineStarted : public testing::Environment {
    void SetUp() override { run_program(wine_run, "/dev/null", "", {"--start"}, wine_seconds); }
};
const auto* const wine_started = testing::AddGlobalTestEnvironment(new WineStarted);

TEST(WindowsConsole, TranscriptsFromNoInputAreTheExpectedTranscripts) {
    for (const Program& program : testing_support::console_programs) {
        const Finished run = run_program(wine_run, "/dev/null", "", {program.windows_path}, wine_seconds);
        EXPECT_EQ(run.status, 0) << program.windows_path;
        EXPECT_EQ(run.out, expected::transcript(program.name).text) << program.windows_path;
        EXPECT_EQ(run.err, "") << program.windows_path;
    }
}

TEST(WindowsConsole, AFailedWriteIsRunTimeError101ReportedOnStandardError) {
    const struct {
        std::string output, reason;
    } cases[] = {{testing_support::closed_pipe, "a kimenetet olvasó program már nem fogad adatot"},
                 {"/dev/full", "a kimenet eszköze megtelt"}};
    for (const auto& c : cases) {
        const Finished run = run_program(wine_run, "/dev/null", c.output, {elimtrace_exe}, wine_seconds);
        EXPECT_TRUE(exited_with(run.status, 101)) << c.output;
        EXPECT_EQ(run.err.rfind("Runtime error 101 at $", 0), 0u) << c.output << ": " << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.output << ": " << run.err;
    }
}

TEST(WindowsConsole, ARangeCheckReportsTheValueAndItsRangeAndEndsWith201) {
    const Finished run = run_program(wine_run, "/dev/null", "", {probe_exe, "range"}, wine_seconds);
    EXPECT_TRUE(exited_with(run.status, 201));
    EXPECT_TRUE(std::regex_match(run.out, std::regex("ready\nRuntime error 201 at \\$[0-9A-F]{16}: tartományhiba: "
                                                     "a\\(z\\) 40002 érték kívül esik a\\(z\\) -32768\\.\\.32767 "
                                                     "tartományon\n")))
        << run.out;
}

TEST(WindowsConsole, InputThatIsNoConsoleGivesAKeyForEachByte) {
    const std::string keys = testing::TempDir() + "windows_console_keys";
    {
        std::ofstream file(keys, std::ios::binary);
        file << "a\xc3\xa9\x1b[A";  // a, é in UTF-8, the up arrow's sequence
    }
    const Finished run = run_program(wine_run, keys, "", {probe_exe, "keys", "7"}, wine_seconds);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "ready\n97\n195\n169\n27\n91\n65\n0\n") << "every byte one key, then the end of input";
    std::remove(keys.c_str());
}

// A Windows program in wine's console on a fresh pseudo-terminal, run by the witness, which
// reports at the end how it left the console. The console draws the screen with escape sequences
// of its own: what it shows is read with those and the carriage returns taken out.
class WineConsole {
public:
    WineConsole(const std::string& program, const std::vector<std::string>& arguments = {})
        : session_(wine_run, with_witness(program, arguments)) {}

    // Waits until the screen has shown text (from the start of the run); false if it did not in time.
    bool shows(const std::string& text, seconds limit = seconds(wine_seconds)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (screen().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    std::string screen() {
        static const std::regex drawing("\x1b\\[[0-9;?]*[A-Za-z]|\r");
        return std::regex_replace(session_.output(), drawing, "");
    }

    // Wine's console takes the terminal (its echo and line editing off) only once the program first
    // asks for a key: a key typed before that would be echoed by the terminal itself, which a
    // console on Windows never does. So a key is typed once the terminal is taken.
    void type(const std::string& keys) {
        const auto deadline = std::chrono::steady_clock::now() + seconds(wine_seconds);
        while ((session_.settings().c_lflag & ECHO) && session_.running() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        session_.type(keys);
    }
    bool running() { return session_.running(); }
    int wait_for_exit() { return session_.wait_for_exit(seconds(wine_seconds)); }

private:
    // Wine's drive Z: is the root of the file system.
    static std::vector<std::string> with_witness(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{witness_exe, "Z:" + program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }

    PtySession session_;
};

std::string witness_line(const char* status) {
    return std::string("witness: status ") + status + ", console as before";
}

TEST(WindowsConsoleInATerminal, EachProgramEndsAfterItsPausesWithKeysTypedAheadUnechoed) {
    for (const Program& program : testing_support::console_programs) {
        const expected::Transcript transcript = expected::transcript(program.name);
        const std::size_t presses = transcript.waits.size();
        const std::string first = last_line_at_wait(transcript, 1), last = last_line_at_wait(transcript, presses);
        WineConsole console(program.windows_path);
        ASSERT_TRUE(console.shows(first)) << program.name << ":\n" << console.screen();
        std::string keys;
        for (std::size_t i = 1; i < presses; ++i) keys += i % 2 ? '#' : '%';
        console.type(keys);  // all but one, typed ahead
        ASSERT_TRUE(console.shows(last)) << program.name << ":\n" << console.screen();
        std::this_thread::sleep_for(seconds(1));
        EXPECT_TRUE(console.running()) << program.name << " ended before its last key";
        console.type("%");
        EXPECT_TRUE(console.shows(witness_line("0"))) << program.name << ":\n" << console.screen();
        EXPECT_TRUE(exited_with(console.wait_for_exit(), 0)) << program.name;
        EXPECT_EQ(console.screen().find_first_of("#%"), std::string::npos)
            << program.name << ": a typed key was echoed";
    }
}

TEST(WindowsConsoleInATerminal, EachKeyEndsOneWait) {
    // Up arrow, F5, é, Esc alone, Alt-x, F1, € (not in code page 437): each the character its
    // wait reports, Esc for the keys without one, é as its CP437 code, '?' for €.
    const struct {
        std::string key, reported;
    } keys[] = {{"\x1b[A", "27"}, {"\x1b[15~", "27"}, {"\xc3\xa9", "130"},   {"\x1b", "27"},
                {"\x1bx", "27"},  {"\x1bOP", "27"},   {"\xe2\x82\xac", "63"}};
    WineConsole console(probe_exe, {"keys", "7"});
    std::string expected = "ready\n";
    ASSERT_TRUE(console.shows(expected)) << console.screen();
    for (const auto& k : keys) {
        console.type(k.key);
        expected += k.reported + "\n";
        EXPECT_TRUE(console.shows(expected)) << "after " << k.reported << ":\n" << console.screen();
    }
    EXPECT_TRUE(console.shows(witness_line("0"))) << console.screen();
    EXPECT_TRUE(exited_with(console.wait_for_exit(), 0));
}

TEST(WindowsConsoleInATerminal, BytesThatAreNoUtf8ReachTheConsoleAndTheWriteEnds) {
    WineConsole console(probe_exe, {"broken"});
    EXPECT_TRUE(console.shows("\nwritten\n")) << console.screen();
    EXPECT_TRUE(console.shows(witness_line("0"))) << console.screen();
    EXPECT_TRUE(exited_with(console.wait_for_exit(), 0));
}

TEST(WindowsConsoleInATerminal, CtrlCAndARunTimeErrorEndTheRunAndGiveTheConsoleBack) {
    const struct {
        const char* how;
        std::string program;
        std::vector<std::string> arguments;
        std::string shown_before;  // at the wait where the key ends the run
        std::string key;
        const char* status;  // in hex, as the witness reports it
        std::string shown_after;
    } cases[] = {{"Ctrl-C",
                  elimtrace_exe,
                  {},
                  last_line_at_wait(expected::transcript("elimtrace"), 2) + "\n",
                  "\x03",
                  "C000013A",
                  ""},
                 {"run-time error", probe_exe, {"range"}, "ready", "x", "C9", "Runtime error 201 at $"}};
    for (const auto& c : cases) {
        WineConsole console(c.program, c.arguments);
        ASSERT_TRUE(console.shows("\n")) << c.how << ":\n" << console.screen();
        if (c.key == "\x03") console.type("x");  // Ctrl-C at the second wait
        ASSERT_TRUE(console.shows(c.shown_before)) << c.how << ":\n" << console.screen();
        console.type(c.key);
        EXPECT_TRUE(console.shows(witness_line(c.status))) << c.how << ":\n" << console.screen();
        EXPECT_TRUE(exited_with(console.wait_for_exit(), int(std::stoul(c.status, nullptr, 16) & 0xFF))) << c.how;
        EXPECT_NE(console.screen().find(c.shown_after), std::string::npos) << c.how << ":\n" << console.screen();
    }
}

}  // namespace
