// The run-time system on Windows: the standard handles written whole (text to a console as
// UTF-16, so that no code page stands between the program and the screen; to a file or a pipe as
// the very bytes, with no carriage return added), code addresses relative to the executable, and
// the end of the process.
// Cannot: report on standard error where the program has none (a window program started from
// Explorer).
// Needs: the Windows API (kernel32), as mingw-w64 gives it.
#include <windows.h>

#include <cerrno>

#include "platform/host.h"
#include "platform/utf8.h"
#include "platform/windows/utf16.h"

namespace host {
namespace {

// The errno value that tells the console layer why a write failed.
int error_number(DWORD error) {
    switch (error) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;  // the reading end of the pipe is closed (wine says "not connected")
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_INVALID_HANDLE:
        case ERROR_ACCESS_DENIED: return EBADF;
        default: return EIO;
    }
}

bool fail(DWORD error) {
    errno = error_number(error);
    return false;
}

// How much of text goes into a piece of at most size bytes: all of it where it fits, otherwise
// up to the start of the character that the piece's end would cut (no UTF-8 character has more
// than three bytes after its first; where the bytes are no UTF-8, the cut may fall anywhere).
std::size_t piece_length(std::string_view text, std::size_t size) {
    if (text.size() <= size) return text.size();
    std::size_t length = size;
    for (int back = 0; back < 3 && utf8::is_continuation(static_cast<unsigned char>(text[length])); ++back) --length;
    return length;
}

// UTF-8 text to the console as UTF-16, in pieces that end at a character's end; no allocation,
// so that a console program links no string class.
bool write_console(HANDLE console, std::string_view text) {
    wchar_t wide[1024];
    while (!text.empty()) {
        const std::size_t length = piece_length(text, sizeof wide / sizeof wide[0]);
        const std::size_t count = utf16::from_utf8(text.substr(0, length), wide);
        for (std::size_t done = 0; done < count;) {
            DWORD written = 0;
            if (!WriteConsoleW(console, wide + done, DWORD(count - done), &written, nullptr))
                return fail(GetLastError());
            if (written == 0) return fail(ERROR_WRITE_FAULT);
            done += written;
        }
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

// Standard output (1) or standard error (2), whatever the handle is now: a test may redirect it.
bool write_all(int fd, std::string_view text) {
    const HANDLE handle = GetStdHandle(fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return fail(ERROR_INVALID_HANDLE);
    DWORD mode;
    if (GetConsoleMode(handle, &mode)) return write_console(handle, text);
    while (!text.empty()) {
        const DWORD piece = text.size() < 0x40000000 ? DWORD(text.size()) : 0x40000000;
        DWORD written = 0;
        if (!WriteFile(handle, text.data(), piece, &written, nullptr)) return fail(GetLastError());
        if (written == 0) return fail(ERROR_WRITE_FAULT);
        text.remove_prefix(written);
    }
    return true;
}

// Code addresses are reported relative to the base of the executable, so that the same check
// gives the same address wherever Windows loads it (addr2line takes the address plus the image
// base the linker chose). The report names the byte before the return address, inside the call.
std::uintptr_t code_offset(const void* where) {
    const auto address = reinterpret_cast<std::uintptr_t>(where) - 1;
    HMODULE module = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(where), &module))
        return address - reinterpret_cast<std::uintptr_t>(module);
    return address;
}

// Ends the process at once, without the exit handlers; what was written is already in the
// system's hands. TerminateProcess, not ExitProcess: ExitProcess stops the other threads where
// they are and then lets the C run-time clean up, which can wait for ever for a lock the program's
// thread held.
void stop(int status) {
    TerminateProcess(GetCurrentProcess(), UINT(status));
    ExitProcess(UINT(status));  // not reached: the calling thread goes with its process
}

}  // namespace host
