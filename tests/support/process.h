// Starting child processes: the one way the tests and the measuring programs in bench/ start
// another process, whether a program under test, a virtual X server, a window manager, or a
// piece of the test itself in a forked copy. Without the test framework, so that bench/ builds
// without it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

using std::chrono::milliseconds;

// Where a child's standard input, output and error go: a descriptor of the parent's (made the
// child's own), or one of these.
constexpr int kInherit = -1;  // the parent's own stream
constexpr int kClose = -2;    // closed
constexpr int kDiscard = -3;  // /dev/null
struct Streams {
    int in = kInherit, out = kInherit, err = kInherit;
};

// Forks a child with these streams, in which body runs; a body that returns ends the child with
// status 0. The child is killed when the thread that started it ends, so that no server or
// program outlives a test that crashed. Descriptors are to be opened close-on-exec.
pid_t start_child(const Streams& streams, const std::function<void()>& body);

// A pipe whose ends are close-on-exec, so that they do not leak into other children; false when
// it cannot be made.
bool open_pipe(int ends[2]);

// In a child: runs argv[0] (found on PATH when it has no slash) in place of this process; ends
// it with status 127 when it cannot be run.
[[noreturn]] void exec_program(const std::vector<std::string>& argv);

// A child running argv[0] (found on PATH when it has no slash) with these arguments; status 127
// when it cannot be run.
pid_t start_program(const std::vector<std::string>& argv, const Streams& streams = {});

// Waits up to limit for the child to end: its raw wait status, or -1 when it is still running.
int wait_for(pid_t pid, milliseconds limit);

// Ends the child at once (SIGKILL) and waits for it, so that it leaves nothing behind.
void kill_and_reap(pid_t pid);

// The number of reads the process has finished, whatever it read from; -1 when it is gone.
long reads_finished(pid_t pid);

// Whether the process sleeps in a system call, as /proc shows it: the call's number and its first
// argument ("0" and "0x0": a read of standard input), after more than after_reads reads.
bool sleeps_in_call(pid_t pid, const char* number, const char* descriptor, long after_reads = -1);

// A running program with its standard output in a pipe (and its standard error too, with
// errors_too); killed when it goes out of scope.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv, bool errors_too = false);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    std::string line(
        milliseconds limit = milliseconds(5000));         // the next line of its output, "" when none came in time
    int status(milliseconds limit = milliseconds(5000));  // its wait status once ended, or -1 when still running

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string buffer_;
};

// A program run to its end with its standard streams redirected, for transcript tests.
struct Finished {
    int status = -1;  // raw wait status; -1 when it had to be killed after the time limit
    std::string out;
    std::string err;
};

// Standard input closed, not merely empty.
inline const std::string closed_input = "(closed)";

// Standard output into a pipe whose reading end is already closed, as when the reader has quit.
inline const std::string closed_pipe = "(closed pipe)";

// Runs program with standard input from input_path (a file or device, or closed_input), standard output to a
// pipe or, when output_path is given, to that file or device (or closed_pipe); collects what
// reaches the pipes.
Finished run_program(const std::string& program, const std::string& input_path = "/dev/null",
                     const std::string& output_path = "", const std::vector<std::string>& arguments = {},
                     int timeout_seconds = 10);

}  // namespace testing_support
