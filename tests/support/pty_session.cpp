#include "tests/support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/support/process.h"

namespace testing_support {

using Clock = std::chrono::steady_clock;

namespace {

std::vector<std::string> command(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

// What a shell does for a foreground command: a process group of its own that owns the terminal.
// The leader ends as the program ended, so the test sees the program's status.
[[noreturn]] void lead_foreground_job(int slave, int report_pid, const std::string& program,
                                      const std::vector<std::string>& arguments) {
    signal(SIGTTOU, SIG_IGN);
    const pid_t job = start_child({}, [&] {
        setpgid(0, 0);
        tcsetpgrp(slave, getpid());
        signal(SIGTTOU, SIG_DFL);
        exec_program(command(program, arguments));
    });
    setpgid(job, job);
    if (::write(report_pid, &job, sizeof job) != sizeof job) _exit(126);
    int status;
    while (waitpid(job, &status, 0) != job) {}
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        kill(getpid(), WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

}  // namespace

PtySession::PtySession(const std::string& program, const std::vector<std::string>& arguments, Start start,
                       int columns) {
    struct winsize size {};
    size.ws_row = columns > 0 ? 24 : 0;
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
    // The settings a terminal starts with: echo, line editing, signals, output processing.
    struct termios fresh {};
    tcgetattr(slave_, &fresh);
    fresh.c_lflag |= ECHO | ICANON | ISIG;
    fresh.c_iflag |= IXON;  // Ctrl-S stops the output, Ctrl-Q lets it go on
    fresh.c_oflag |= OPOST | ONLCR;
    tcsetattr(slave_, TCSANOW, &fresh);
    tcgetattr(slave_, &initial_);
    int job_pid[2];
    if (pipe(job_pid) != 0) throw std::runtime_error("pipe failed");
    pid_ = start_child({slave_, slave_, slave_}, [&] {
        setsid();
        ioctl(0, TIOCSCTTY, 0);
        close(master_);
        close(job_pid[0]);
        if (start == Start::job) lead_foreground_job(0, job_pid[1], program, arguments);
        close(slave_);
        exec_program(command(program, arguments));
    });
    close(job_pid[1]);
    program_ = pid_;
    if (start == Start::job && ::read(job_pid[0], &program_, sizeof program_) != sizeof program_)
        throw std::runtime_error("the job did not start");
    close(job_pid[0]);
    // The test keeps the slave open too, so that the terminal and its settings outlive the program.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
    if (running()) {
        kill(program_, SIGKILL);
        kill(pid_, SIGKILL);
        wait_for_exit(std::chrono::seconds(2));
    }
    if (master_ >= 0) close(master_);
    close(slave_);
}

void PtySession::type(const std::string& keys) {
    reads_before_last_key_ = reads_finished(program_);
    std::size_t typed = 0;
    while (typed < keys.size()) {
        const ssize_t written = ::write(master_, keys.data() + typed, keys.size() - typed);
        if (written > 0) {
            typed += std::size_t(written);
        } else if (errno == EAGAIN) {  // the terminal's input queue is full until the program reads
            drain(5);
            if (!running()) return;
        } else {
            throw std::runtime_error("typing failed");
        }
    }
}

void PtySession::drain(int timeout_millis) {
    if (master_ < 0) return;
    struct pollfd ready = {master_, POLLIN, 0};
    if (poll(&ready, 1, timeout_millis) <= 0) return;
    char buffer[4096];
    for (ssize_t got; (got = ::read(master_, buffer, sizeof buffer)) > 0;) output_.append(buffer, std::size_t(got));
}

const std::string& PtySession::output() {
    drain(0);
    return output_;
}

bool PtySession::running() {
    if (status_ != -1) return false;
    int status;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

char PtySession::state() const {
    std::ifstream stat("/proc/" + std::to_string(program_) + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {}
    return field.empty() ? '?' : field[0];
}

bool PtySession::wait_for_call(const char* number, const char* descriptor, bool read_output,
                               std::chrono::milliseconds limit, long after_reads) {
    const auto deadline = Clock::now() + limit;
    int settled = 0;
    while (Clock::now() < deadline) {
        if (read_output) drain(5);
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!running()) return false;
        // Seen twice in a row, so that a call that is about to return is not taken for a wait.
        settled = sleeps_in_call(program_, number, descriptor, after_reads) ? settled + 1 : 0;
        if (settled >= 2) return true;
    }
    return false;
}

// After a key, a wait counts only once a read has returned since: a program that has not yet
// woken up for the key just typed still sits in the read that the key will end.
bool PtySession::wait_until_reading(std::chrono::milliseconds limit) {
    return wait_for_call("0", "0x0", true, limit, reads_before_last_key_);
}

bool PtySession::wait_until_writing_blocked(std::chrono::milliseconds limit) {
    return wait_for_call("1", "0x1", false, limit, -1);
}

int PtySession::wait_for_exit(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        drain(5);
        if (!running()) {
            drain(0);
            return status_;
        }
    }
    return -1;
}

struct termios PtySession::settings() const {
    struct termios now {};
    tcgetattr(slave_, &now);
    return now;
}

void PtySession::close_master() {
    close(master_);
    master_ = -1;
}

std::string on_terminal(const std::string& written) {
    std::string shown;
    for (const char c : written) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return shown;
}

bool same_settings(const struct termios& a, const struct termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace testing_support
