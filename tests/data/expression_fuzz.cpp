// Fuzz target: any bytes as the expression of a function, compiled and, when it compiles,
// evaluated at a few abscissae (a value that does not exist is NaN, a gap); and as a constant
// field. A fault lies inside the expression; the parser neither crashes nor runs away.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "plotting/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const datatext::Line line{1, text};
    const datatext::Error e = plotting::expression::compile(0, line, {0, text});
    if (e) {
        if (e.line != 1 || e.column < 1 || std::size_t(e.column) > size + 1 || e.message.empty()) {
            std::fprintf(stderr, "a fault placed outside the expression: %d:%d: %s\n", e.line, e.column,
                         e.message.c_str());
            std::abort();
        }
        return 0;
    }
    for (const double x : {0.0, 1.0, -1.0, 0.5, 3.141592653589793, 1e300, -1e-300}) {
        const double y = plotting::expression::compiled_value(0, x);
        if (!std::isnan(y) && !std::isfinite(y)) {
            std::fprintf(stderr, "an infinite sample where a gap belongs: %g\n", y);
            std::abort();
        }
    }
    double value = 0;
    const datatext::Error c = plotting::expression::constant(line, {0, text}, value);
    if (!c && !std::isfinite(value)) {
        std::fprintf(stderr, "a constant field with no finite value accepted\n");
        std::abort();
    }
    return 0;
}
