// The errors a student sees on Windows, under wine in a virtual X server. A console program started
// in a console of its own, as from Explorer (tests/console/own_console.cpp starts it so), shows its
// error and asks for a key, still runs a second later, and ends with the error's status once the
// key comes, its console's modes as a new console has them. quadplot.exe and quadsketch.exe show a
// data error or a wrong call in a message box, found on the display by its title, and end with
// status 2, the line on standard error, only once it is closed. The fixed example, started so,
// shows its run from the console's first row. (From a console that was open
// already the programs end at once: the console tests run every error there.)
#include <string>
#include <thread>
#include <vector>

#include "tests/own_data/data_files.h"
#include "tests/support/programs.h"
#include "tests/support/real_window.h"

namespace {

using namespace graph_test;

using own_data_tests::DataFolder;
using testing_support::exited_with;
using testing_support::Finished;
using testing_support::run_program;

constexpr int wine_seconds = 180;  // wine's first console window, and the program's wait a second long
constexpr milliseconds first_window_limit(60000);

const std::string key_prompt = "Nyomjon le egy billentyűt a bezáráshoz.";

class ErrorSeen : public RealWindow {
protected:
    // The window tests' prefix, whose desktop has always had a display (window_test.cpp says why).
    static void SetUpTestSuite() {
        start_display(true);
        setenv("NUMTEACH_WINEPREFIX", program_paths::windows::window_wineprefix, 1);
    }
};

TEST_F(ErrorSeen, AConsoleProgramInAConsoleOfItsOwnWaitsForAKeyAfterItsError) {
    DataFolder files;
    const struct {
        const char* exe;
        std::vector<std::string> arguments;
        std::string shown;  // a part of the error as the console shows it
        const char* status;
    } cases[] = {
        {program_paths::windows::elimtrace,
         {files.file("hibás.txt", "1 2x | 3\n")},
         files.path() + "/hibás.txt:1:4: „2x” nem szám",
         "2"},
        {program_paths::windows::fitsilent,
         {"--bogus"},
         "fitsilent: ismeretlen kapcsoló: „--bogus”\nTovábbi információ:",
         "2"},
        // x² beyond the largest Real, before the first line of the run: a run-time error once the
        // program has taken the console's modes.
        {program_paths::windows::fittrace,
         {files.file("pontok.txt", "0 1\n1 2\n2e154 3\n")},
         "Runtime error 205 at $",
         "205"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exe + (" " + c.arguments[0]));
        std::vector<std::string> call = {program_paths::windows::own_console, key_prompt, std::string("Z:") + c.exe};
        call.insert(call.end(), c.arguments.begin(), c.arguments.end());
        const Finished run = run_program(program_paths::wine_run, "/dev/null", "", call, wine_seconds);
        ASSERT_TRUE(exited_with(run.status, 0)) << run.out << run.err;
        const std::string screen = run.out.substr(run.out.find("screen:\n") + 8);
        EXPECT_NE(run.out.find("running at TEXT: yes\n"), std::string::npos) << "ended without a key:\n" << run.out;
        EXPECT_NE(run.out.find("modes at TEXT: as a new console's\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("status: ") + c.status + "\n"), std::string::npos) << run.out;
        EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
        EXPECT_NE(screen.find("\n" + key_prompt), std::string::npos)
            << "the prompt on a line of its own after the error:\n"
            << screen;
    }
}

// Started as from Explorer, with no data: the fixed example on a clear screen, its first line in
// the console's first row, and no code of the screen's clearing shown as text.
TEST_F(ErrorSeen, AConsoleProgramInAConsoleOfItsOwnShowsItsRunFromTheFirstRow) {
    const std::string first_wait = "A-mátrix";
    const Finished run = run_program(
        program_paths::wine_run, "/dev/null", "",
        {program_paths::windows::own_console, first_wait, std::string("Z:") + program_paths::windows::elimtrace},
        wine_seconds);
    ASSERT_TRUE(exited_with(run.status, 0)) << run.out << run.err;
    EXPECT_NE(run.out.find("running at TEXT: yes\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("status: 0\n"), std::string::npos) << run.out;
    const std::string screen = run.out.substr(run.out.find("screen:\n") + 8);
    EXPECT_TRUE(screen.starts_with("**** Kezdetben. ****\n")) << screen;
    EXPECT_EQ(screen.find('\x1b'), std::string::npos) << screen;
}

TEST_F(ErrorSeen, AWindowProgramShowsItsErrorInAMessageBoxUntilItIsClosed) {
    DataFolder files;
    const struct {
        const char* name;
        const char* exe;
        std::vector<std::string> arguments;
        std::string line;  // the first line of standard error
    } cases[] = {
        {"quadplot",
         program_paths::windows::quadplot,
         {files.file("fv.txt", "x; 1; 0; 0,1; -1; 1\n")},
         files.path() + "/fv.txt:1:7: üres intervallum"},
        {"quadsketch", program_paths::windows::quadsketch, {"--bogus"}, "quadsketch: ismeretlen kapcsoló: „--bogus”"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> call = {program_paths::wine_run, c.exe};
        call.insert(call.end(), c.arguments.begin(), c.arguments.end());
        Child run(call, true);
        const XWindow box = client_->find_window(c.name, 0, Clock::now() + first_window_limit);
        ASSERT_NE(box, 0u) << "no box titled " << c.name;
        std::this_thread::sleep_for(milliseconds(1000));
        EXPECT_EQ(run.status(milliseconds(0)), -1) << "ended with its box open";
        ASSERT_NO_FATAL_FAILURE(activate(box));
        // Enter, and again while the box stays: wine now and then drops a key that comes just as
        // its window takes the keyboard.
        int status = -1;
        for (int presses = 0; presses < 5 && status == -1; ++presses) {
            type({"Return"});
            status = run.status(milliseconds(2000));
        }
        EXPECT_TRUE(exited_with(status, 2));
        const std::string line = run.line();
        EXPECT_TRUE(line.starts_with(c.line)) << line;
    }
}

}  // namespace
