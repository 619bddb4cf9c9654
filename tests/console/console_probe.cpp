// A small console program for the tests: it shows a line, waits, and then either stops with a
// run-time error (argument "range") or tells which key ended each wait (argument "keys N"); or,
// without a wait, writes 1500 bytes that are no UTF-8, more than one piece of a Windows
// console's conversion, and then "written" (argument "broken").

#include <cstdlib>
#include <cstring>

#include "platform/checked.h"
#include "platform/crt.h"
#include "platform/host.h"

int main(int argc, char** argv) {
    crt::ClrScr();
    crt::Write("ready");
    crt::WriteLn();
    if (argc > 1 && std::strcmp(argv[1], "broken") == 0) {
        char continuation_bytes[1500];
        std::memset(continuation_bytes, 0x80, sizeof continuation_bytes);
        return host::write_all(1, {continuation_bytes, sizeof continuation_bytes}) && host::write_all(1, "\nwritten\n")
                   ? 0
                   : 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "range") == 0) {
        crt::ReadKey();
        const int too_large = 40000 + argc;
        const rt::Integer stored = too_large;  // stops with run-time error 201
        return stored;
    }
    const int waits = argc > 2 ? std::atoi(argv[2]) : 1;
    for (int i = 0; i < waits; ++i) {
        crt::WriteInt(static_cast<unsigned char>(crt::ReadKey()), 0);
        crt::WriteLn();
    }
}
