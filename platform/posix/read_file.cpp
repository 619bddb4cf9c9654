// The user's files on a POSIX system: the name's bytes as they stand, opened and read whole.
// Cannot: tell a file that vanished between the calls from one that never was (both are missing).
// Needs: open, fstat and read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host.h"

namespace host {
namespace {

FileFault fault_of(int error) {
    return error == ENOENT || error == ENOTDIR ? FileFault::missing : FileFault::unreadable;
}

}  // namespace

FileFault read_file(const std::string& path, std::size_t limit, std::string& text) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fault_of(errno);
    struct stat status {};
    FileFault fault = fstat(fd, &status) != 0 ? FileFault::unreadable : FileFault::none;
    if (fault == FileFault::none && S_ISDIR(status.st_mode)) fault = FileFault::directory;
    text.clear();
    char buffer[1 << 16];
    while (fault == FileFault::none) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fault = FileFault::unreadable;
        if (count <= 0) break;
        // A file that grows as it is read is still cut at the limit, so nothing is read past it.
        if (text.size() + std::size_t(count) > limit) fault = FileFault::too_large;
        else text.append(buffer, std::size_t(count));
    }
    close(fd);
    if (fault != FileFault::none) text.clear();
    return fault;
}

}  // namespace host
