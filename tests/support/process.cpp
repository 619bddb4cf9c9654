/*
 * Forks children whose standard streams set_stream rewires before a body or exec runs, and watches
 * them from the parent by polling waitpid and reading /proc. start_program, Child and run_program
 * all start their child through start_child. run_program drains the output and error pipes
 * together until both close or its deadline passes, then reaps the child. Child keeps unread bytes
 * in a buffer between calls to line, and caches the status once known, so its destructor kills
 * only a child that has not been reaped.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace testing_support {

using Clock = std::chrono::steady_clock;

namespace {

// In the child: makes descriptor from the child's stream target.
void set_stream(int from, int target) {
    if (from == kInherit) return;
    if (from == kClose) {
        close(target);
        return;
    }
    // /dev/null is opened read-write, so one descriptor serves for input as well as output.
    if (from == kDiscard) from = open("/dev/null", O_RDWR);
    if (from != target) dup2(from, target);  // dup2 clears close-on-exec on the copy
}

}  // namespace

bool open_pipe(int ends[2]) { return pipe2(ends, O_CLOEXEC) == 0; }

pid_t start_child(const Streams& streams, const std::function<void()>& body) {
    // The pid is taken before the fork, so the child can tell afterwards whether its parent was
    // replaced.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(126);  // the parent went before the line above
    set_stream(streams.in, 0);
    set_stream(streams.out, 1);
    set_stream(streams.err, 2);
    body();
    // _exit rather than exit, so the forked copy runs none of the parent's atexit handlers or
    // static destructors and flushes no copied stdio buffers.
    _exit(0);
}

void exec_program(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // execvp wants a null-terminated array of char*, hence the const_cast and the trailing
    // nullptr.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

pid_t start_program(const std::vector<std::string>& argv, const Streams& streams) {
    return start_child(streams, [&argv] { exec_program(argv); });
}

int wait_for(pid_t pid, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        int status;
        // With WNOHANG, waitpid returns 0 while the child runs, so this polls every 2 ms; a 5000
        // ms limit gives about 2500 checks.
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        if (Clock::now() >= deadline) return -1;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

void kill_and_reap(pid_t pid) {
    kill(pid, SIGKILL);
    // Reaping leaves no zombie behind.
    waitpid(pid, nullptr, 0);
}

long reads_finished(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    // Each entry is a name such as "syscr:" followed by its count; a file that cannot be opened
    // yields nothing, so the result is -1.
    for (std::string field; io >> field;) {
        long count = 0;
        io >> count;
        if (field == "syscr:") return count;
    }
    return -1;
}

bool sleeps_in_call(pid_t pid, const char* number, const char* descriptor, long after_reads) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream stat(proc + "/stat");
    std::string field;
    // The third field of stat is the state letter.
    for (int i = 0; i < 3 && stat >> field; ++i) {}
    std::ifstream syscall(proc + "/syscall");
    std::string call, first_argument;
    // The syscall file starts with the call's decimal number and its first argument in hex.
    syscall >> call >> first_argument;
    // A process that is gone reports -1 reads, so it fails the after_reads test even at the
    // default of -1.
    return field == "S" && call == number && first_argument == descriptor && reads_finished(pid) > after_reads;
}

Child::Child(const std::vector<std::string>& argv, bool errors_too) {
    int out[2];
    // When the pipe fails, pid_ and out_ stay -1, and the destructor has nothing to do.
    if (!open_pipe(out)) return;
    pid_ = start_program(argv, {kInherit, out[1], errors_too ? out[1] : kInherit});
    // Once the parent drops its write end, the read end reports end of file when the child closes
    // its copies.
    close(out[1]);
    out_ = out[0];
}

Child::~Child() {
    // status_ of 0 or more means status() has already reaped the child.
    if (pid_ > 0 && status_ < 0) kill_and_reap(pid_);
    if (out_ >= 0) close(out_);
}

std::string Child::line(milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        pollfd p{out_, POLLIN, 0};
        // The time left is worked out again on each pass, so all polls together stay within limit.
        if (left <= 0 || poll(&p, 1, int(left)) <= 0) return "";
        char chunk[256];
        const ssize_t got = read(out_, chunk, sizeof chunk);
        // End of file or an error returns "", and any partial line stays in buffer_.
        if (got <= 0) return "";
        buffer_.append(chunk, std::size_t(got));
    }
}

int Child::status(milliseconds limit) {
    // A result of -1 leaves status_ at -1, so a later call waits again.
    if (status_ < 0) status_ = wait_for(pid_, limit);
    return status_;
}

Finished run_program(const std::string& program, const std::string& input_path, const std::string& output_path,
                     const std::vector<std::string>& arguments, int timeout_seconds) {
    int out[2], err[2], closed[2];
    if (!open_pipe(out) || !open_pipe(err) || !open_pipe(closed)) return {};
    // With the read end closed at once, the child's writes to closed[1] fail as they do when a
    // reader has quit.
    close(closed[0]);
    Streams streams{kClose, out[1], err[1]};
    if (input_path != closed_input) streams.in = open(input_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (output_path == closed_pipe) streams.out = closed[1];
    else if (!output_path.empty())
        streams.out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = start_program(argv, streams);
    // The parent closes its own copies of the write ends, so the read ends see end of file once
    // only the child's copies remain and they close.
    if (streams.in >= 0) close(streams.in);
    if (streams.out != out[1] && streams.out != closed[1] && streams.out >= 0) close(streams.out);
    close(out[1]);
    close(err[1]);
    close(closed[1]);
    Finished finished;
    const auto deadline = Clock::now() + std::chrono::seconds(timeout_seconds);
    struct pollfd pipes[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&finished.out, &finished.err};
    int open_pipes = 2;
    while (open_pipes > 0 && Clock::now() < deadline) {
        // The 100 ms poll timeout lets the deadline be checked even while nothing arrives.
        if (poll(pipes, 2, 100) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is included so that a hung-up pipe is read once, gives 0, and counts as
            // closed.
            if (!(pipes[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, std::size_t(got));
            } else {
                close(pipes[i].fd);
                pipes[i].fd = -1;
                --open_pipes;
            }
        }
    }
    if (open_pipes > 0) kill(pid, SIGKILL);
    for (auto& p : pipes)
        if (p.fd >= 0) close(p.fd);
    int status;
    waitpid(pid, &status, 0);
    // When a pipe was still open at the deadline, status is -1 even though the child was reaped.
    finished.status = open_pipes > 0 ? -1 : status;
    return finished;
}

}  // namespace testing_support
