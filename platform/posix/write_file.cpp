// Files the user asks for on a POSIX system: written whole under a temporary name in the same
// folder, flushed to the disk, then renamed over the file, so that the name always holds either
// the old file or the whole new one.
// Cannot: tell whether the disk has room before writing (a full disk fails the write).
// Needs: open, write, fsync, rename, access and stat.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/host.h"

namespace host {
namespace {

// A name beside path that no other file has, opened for writing with the permissions a new file
// gets (0666 less the umask); -1 when none can be made.
int open_temporary(const std::string& path, std::string& temporary) {
    // FOLDER/.NAME.PID-N.tmp: hidden, and named after the file it becomes.
    const std::string::size_type name_start = path.rfind('/') + 1;  // 0 where path has no slash
    std::string start = path.substr(0, name_start);
    start += '.';
    start.append(path, name_start);
    start += '.';
    start += std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = start;
        temporary += '-';
        temporary += std::to_string(attempt);
        temporary += ".tmp";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_whole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(std::size_t(count));
    }
    return fsync(fd) == 0;
}

}  // namespace

FolderFault check_folder(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderFault::missing : FolderFault::unwritable;
    if (!S_ISDIR(status.st_mode)) return FolderFault::not_folder;
    // Making a file there takes writing into the folder and passing through it.
    return access(path.c_str(), W_OK | X_OK) == 0 ? FolderFault::none : FolderFault::unwritable;
}

bool replace_file(const std::string& path, std::string_view bytes) {
    std::string temporary;
    const int fd = open_temporary(path, temporary);
    if (fd < 0) return false;
    const bool written = write_whole(fd, bytes);
    const bool closed = close(fd) == 0;
    if (written && closed && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace host
