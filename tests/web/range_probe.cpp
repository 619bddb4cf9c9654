// A console program for the web tests: it shows a line, waits for a key, and then stops with
// run-time error 201 (a value stored into a 16-bit integer that does not fit).
#include "platform/checked.h"
#include "platform/crt.h"

int main() {
    crt::ClrScr();
    crt::Write("ready");
    crt::WriteLn();
    crt::Write("half a line");
    const int too_large = 40000 + crt::ReadKey();
    const rt::Integer stored = too_large;
    return stored;
}
