#include "platform/crt.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/host.h"
#include "platform/numfmt.h"
#include "platform/utf8.h"

// The escape sequences of keys read from a terminal, each one key whose character is ESC:
//   ESC [ ... final      a CSI key: arrows, Home/End, Insert/Delete, Page Up/Down, F5 and up
//   ESC O x              an SS3 key: F1-F4, arrows in application mode
//   ESC [ [ x            the Linux console's F1-F5
//   ESC x                Alt together with the key x (x a character's UTF-8 bytes)
//   ESC                  Esc (a Windows console gives every key above so)

namespace crt {
namespace {

constexpr int standard_output = 1;

bool opened = false;
bool input_is_terminal = false;
bool write_failed = false;

char out[4096];
std::size_t out_length = 0;

unsigned char in[256];
std::size_t in_begin = 0;
std::size_t in_end = 0;
bool input_ended = false;

const char* failure_reason(int error) {
    switch (error) {
        case EPIPE: return "a kimenetet olvasó program már nem fogad adatot";
        case ENOSPC: return "a kimenet eszköze megtelt";
        case EIO: return "a terminál már nem érhető el";
        case EBADF: return "a szabványos kimenet le van zárva";
        default: return std::strerror(error);
    }
}

// A write that failed stops the program, reported at where.
[[noreturn]] void write_error(int error, const void* where) {
    write_failed = true;
    rt::Explanation text;
    text << "nem sikerült a konzolra írni (" << failure_reason(error) << ")";
    rt::run_error(rt::console_write, where, text);
}

[[gnu::noinline]] void flush() {
    if (write_failed || out_length == 0) return;
    const bool written = host::write_all(standard_output, {out, out_length});
    out_length = 0;
    if (!written) write_error(errno, __builtin_return_address(0));
}

// Before a run-time error report: what was written reaches the console, if it still can.
void flush_before_report() {
    if (!write_failed && out_length > 0) host::write_all(standard_output, {out, out_length});
    out_length = 0;
}

void finish() { flush(); }

void open() {
    if (opened) return;
    opened = true;
    input_is_terminal = host::open_console();
    rt::at_run_error(flush_before_report);
    std::atexit(finish);  // registered after the terminal's own clean-up, so it runs before it
}

void put_byte(unsigned char byte) {
    char utf8[4];
    const std::size_t length = cp437::to_utf8(byte, utf8);
    if (out_length + length > sizeof out) flush();
    std::memcpy(out + out_length, utf8, length);
    out_length += length;
}

void put(std::string_view text) {
    open();
    for (const char c : text) put_byte(static_cast<unsigned char>(c));
}

// Bytes that are UTF-8 already, as they are.
void put_utf8(std::string_view text) {
    open();
    for (const char c : text) {
        if (out_length == sizeof out) flush();
        out[out_length++] = c;
    }
}

// The next input byte, or -1 at end of input. Without wait, only a byte that arrives within
// the time the rest of a multi-byte key may lag behind its first byte counts.
int next_byte(bool wait) {
    if (in_begin == in_end) {
        if (input_ended) return -1;
        const int got = host::read_input(in, sizeof in, wait);
        if (got <= 0) {
            input_ended = got == 0;
            return -1;
        }
        in_begin = 0;
        in_end = std::size_t(got);
    }
    return in[in_begin++];
}

// Takes back the byte just read, so that it starts the next key.
void unread() { --in_begin; }

// A key whose first byte is not ASCII: that byte and the continuation bytes that came with it
// are one UTF-8 character. Its CP437 code, or '?' when it has none or the bytes are no character.
char read_utf8_key(unsigned char first) {
    char bytes[4] = {char(first)};
    std::size_t count = 1;
    for (int byte; (byte = next_byte(false)) >= 0; ++count) {
        if (!utf8::is_continuation(static_cast<unsigned char>(byte))) {
            unread();
            break;
        }
        if (count < sizeof bytes) bytes[count] = char(byte);
    }
    if (count > sizeof bytes) return '?';
    const auto [code_point, length] = utf8::decode({bytes, count});
    const int code = length == count ? cp437::from_unicode(code_point) : -1;
    return char(code < 0 ? '?' : code);
}

// After ESC [ : parameters and intermediates up to the final byte.
void skip_csi() {
    int byte = next_byte(false);
    if (byte == '[') byte = next_byte(false);  // ESC [ [ x
    else
        while (byte >= 0x20 && byte <= 0x3F) byte = next_byte(false);
}

// Reads the bytes of one key press from a terminal; returns the character it stands for.
char read_terminal_key() {
    const int first = next_byte(true);
    if (first < 0) return 0;
    if (first == 0x1B) {
        const int second = next_byte(false);
        if (second == '[') skip_csi();
        else if (second == 'O') next_byte(false);
        else if (second == 0x1B) unread();                                           // two Esc presses in a row
        else if (second >= 0x80) read_utf8_key(static_cast<unsigned char>(second));  // Alt with é: its other bytes
        return 0x1B;
    }
    if (first >= 0x80) return read_utf8_key(static_cast<unsigned char>(first));
    return char(first);
}

}  // namespace

void ClrScr() {
    open();
    flush();
    if (!write_failed && !host::clear_screen()) write_error(errno, __builtin_return_address(0));
}

char ReadKey() {
    open();
    flush();
    if (!input_is_terminal) {
        const int byte = next_byte(true);  // a pipe or a file: every byte is a key
        return char(byte < 0 ? 0 : byte);
    }
    return read_terminal_key();
}

std::string ReadLn() {
    open();
    flush();  // the question is on the screen before the wait
    host::line_wanted();
    std::string line;
    if (!input_is_terminal) {
        // A pipe or a file: its bytes up to a line end, a CR before it dropped, each byte that is
        // no UTF-8 a "?".
        std::string bytes;
        for (int byte; (byte = next_byte(true)) >= 0 && byte != '\n';)
            if (byte != '\r') bytes += char(byte);
        for (std::string_view rest = bytes; !rest.empty();) {
            const auto [code_point, length] = utf8::decode(rest);
            if (code_point == utf8::replacement) line += '?';
            else line += rest.substr(0, length);
            rest.remove_prefix(length);
        }
        put_utf8(line);
    } else {
        std::vector<std::size_t> starts;  // each character's first byte, for Backspace
        for (char key; (key = read_terminal_key()) != 0 && key != '\r' && key != '\n';) {
            if (key == '\b' || key == 0x7F) {
                if (starts.empty()) continue;
                line.resize(starts.back());
                starts.pop_back();
                put("\b \b");
            } else if (static_cast<unsigned char>(key) >= 0x20) {  // Esc and the control keys write nothing
                char utf8[4];
                starts.push_back(line.size());
                line.append(utf8, cp437::to_utf8(static_cast<unsigned char>(key), utf8));
                put_byte(static_cast<unsigned char>(key));
            }
            flush();
        }
    }
    WriteLn();
    return line;
}

void Write(cp437::Text text) { put(text.bytes()); }

void Write(const utf8::Text& text) { put_utf8(text.bytes()); }

int ScreenWidth() {
    open();
    return host::screen_width();
}

void WriteInt(long long value, int width) { put(numfmt::integer(value, width)); }

void WriteReal(rt::Real value, int width, int decimals) { put(numfmt::fixed(value, width, decimals)); }

void WriteLn() {
    put("\n");
    flush();
}

}  // namespace crt
