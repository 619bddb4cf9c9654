// A text in the wrong encoding does not compile. The build compiles this file once for each case,
// with the case's name in capitals defined: every case but "right" passes one text where the other
// encoding is meant, and its test expects the compiler to refuse it for that reason; "right" makes
// the same calls with the right encodings and must compile, so the others fail for no other reason.
#include <string_view>

#include "platform/cp437.h"
#include "platform/crt.h"
#include "platform/graph/graph.h"
#include "platform/host.h"
#include "platform/runtime.h"
#include "platform/shortstring.h"

void show_and_stop(std::string_view utf8) {
#if defined(RIGHT)
    crt::Write("Az együtthatómátrix szinguláris."_cp437);
    crt::Write("OK.");
    graph::OutTextXY(0, 0, rt::ShortString("A(z) ") + "ábra"_cp437);
    host::write_all(2, "Nem nyitható meg a grafikus ablak.");
    rt::run_error(rt::range_check, nullptr, utf8);
#elif defined(UTF8_VIEW_TO_CONSOLE)
    crt::Write(utf8);
#elif defined(UTF8_LITERAL_TO_CONSOLE)
    crt::Write("Az együtthatómátrix szinguláris.");
#elif defined(UTF8_VIEW_TO_GRAPHICS)
    graph::OutTextXY(0, 0, utf8);
#elif defined(UTF8_VIEW_TO_SHORT_STRING)
    const rt::ShortString label(utf8);
#elif defined(CP437_TO_RUN_ERROR)
    rt::run_error(rt::range_check, nullptr, "tartományhiba"_cp437);
#elif defined(CP437_TO_STANDARD_ERROR)
    host::write_all(2, "Nem nyitható meg a grafikus ablak."_cp437);
#endif
}
