// A graphics program for the web tests: it opens the window, draws a line, waits for a key, and
// then stops with run-time error 201 (a value stored into a 16-bit integer that does not fit).
#include "platform/checked.h"
#include "platform/graph/graph.h"

int main() {
    return graph::run_program([] {
        rt::Integer driver = 0, mode = 0;
        graph::InitGraph(driver, mode, "");
        graph::Line(0, 0, 639, 479);
        const int too_large = 40000 + wincrt::ReadKey();
        const rt::Integer stored = too_large;
        graph::PutPixel(stored, 0, 15);
    });
}
