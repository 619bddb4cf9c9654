// The run-time system on a POSIX system: reports written to the standard streams, code
// addresses relative to the executable, and _exit.
// Cannot: name a code address in an executable that dladdr does not know (a static one): the
// address itself is named then.
// Needs: POSIX write and _exit, and dladdr (glibc's libdl, or the C library itself).
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host.h"

namespace host {

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

// Code addresses are reported relative to the executable's load address, so that the same
// check gives the same address in every run and addr2line finds its source line. The report
// names the byte before the return address, inside the call.
std::uintptr_t code_offset(const void* where) {
    Dl_info info{};
    const auto address = reinterpret_cast<std::uintptr_t>(where) - 1;
    if (dladdr(where, &info) && info.dli_fbase) return address - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    return address;
}

void stop(int status) { _exit(status); }

// A terminal keeps what was written in sight after the program has ended.
void show_error(std::string_view) {}

}  // namespace host
