/*
 * Records a console program's run with a pipe as its standard input and an unlinked temporary file
 * as its standard output, polling the child every millisecond. Each time it is found asleep in a
 * read of standard input on two checks in a row, the file's size is taken as a wait and one byte
 * is written to the pipe to wake it. Once the child has ended, the file is read back whole.
 */
#include "tests/support/recorded.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "tests/support/process.h"

namespace testing_support {

namespace {

// A file of its own that goes when its descriptor is closed.
int anonymous_file() {
    char name[] = "/tmp/transcript-XXXXXX";
    const int file = mkostemp(name, O_CLOEXEC);
    if (file < 0) throw std::runtime_error("no file for the transcript");
    // Unlinked at once: the data stays reachable through the descriptor and goes with its last
    // close.
    unlink(name);
    return file;
}

std::size_t size_of(int file) {
    struct stat status {};
    fstat(file, &status);
    return std::size_t(status.st_size);
}

std::string contents_of(int file) {
    std::string text(size_of(file), '\0');
    // pread reads from offset 0, whatever offset the child's writes left the file at.
    if (pread(file, text.data(), text.size(), 0) != ssize_t(text.size())) throw std::runtime_error("transcript unread");
    return text;
}

}  // namespace

expected::Transcript record_transcript(const std::string& program, const std::vector<std::string>& arguments) {
    const int output = anonymous_file();
    int keys[2];
    if (pipe2(keys, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the keys");
    std::vector<std::string> call = {program};
    call.insert(call.end(), arguments.begin(), arguments.end());
    const pid_t pid = start_program(call, {keys[0], output, kInherit});
    close(keys[0]);
    expected::Transcript run;
    long reads_before_key = -1;
    int settled = 0;
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while ((status = wait_for(pid, milliseconds(1))) == -1 && std::chrono::steady_clock::now() < deadline) {
        // Seen twice in a row, so that a read about to return is not taken for a wait.
        settled = sleeps_in_call(pid, "0", "0x0", reads_before_key) ? settled + 1 : 0;
        if (settled < 2) continue;
        run.waits.push_back(size_of(output));
        reads_before_key = reads_finished(pid);
        settled = 0;
        // A failed write leaves status at -1, so the child is killed and the call throws.
        if (write(keys[1], "x", 1) != 1) break;
    }
    // With the write end closed, the child's next read of standard input finds end of file.
    close(keys[1]);
    if (status == -1) kill_and_reap(pid);
    run.text = contents_of(output);
    close(output);
    if (status == -1) throw std::runtime_error(program + " neither waits for a key nor ends");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " ends with wait status " + std::to_string(status));
    return run;
}

}  // namespace testing_support
