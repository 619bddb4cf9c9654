// Fuzz target: any bytes as the data of every program: a system, points and functions. Each
// reader gives its data or one fault placed inside the text, with a message; nothing it reads
// leaves the programs' arrays or becomes a value that is not finite. An index out of its range
// would stop the target with run-time error 201, which the fuzzer reports.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "linsys/exact.h"
#include "linsys/read_data.h"
#include "plotting/read_functions.h"

namespace {

[[noreturn]] void fail(const char* what, const datatext::Error& e) {
    std::fprintf(stderr, "%s: %d:%d: %s\n", what, e.line, e.column, e.message.c_str());
    std::abort();
}

int line_count(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// A fault lies on a line of the text, at a column no further than one past its longest line.
void check_place(const datatext::Error& e, std::string_view text) {
    if (!e) return;
    if (e.line < 1 || e.line > line_count(text) || e.column < 1 || std::size_t(e.column) > text.size() + 1 ||
        e.message.empty())
        fail("a fault placed outside the text", e);
}

void check_system(std::string_view text) {
    linsys::TMATRIX A{};
    linsys::TVEKTOR b{};
    linsys::Integer n = 0;
    const datatext::Error e = linsys::read_system(text, A, b, n);
    check_place(e, text);
    if (e) return;
    if (n < 1 || n > linsys::largest_system) fail("a system size out of range", e);
    for (int i = 1; i <= n; ++i) {
        if (!std::isfinite(b[i])) fail("a right-hand side not finite", e);
        for (int j = 1; j <= n; ++j)
            if (!std::isfinite(A[i][j])) fail("a coefficient not finite", e);
    }
    // The exact elimination of the numbers as written: a column of 1..n + 1.
    linsys::Matrix<linsys::Fraction> exact_A{};
    linsys::Vector<linsys::Fraction> exact_b{};
    linsys::Integer exact_n = 0;
    if (linsys::read_system(text, exact_A, exact_b, exact_n) || exact_n != n)
        fail("the exact system not read as the Reals are", e);
    const int dependent = linsys::analyse(exact_A, exact_b, n).dependent_column;
    if (dependent < 1 || dependent > n + 1) fail("a dependent column out of range", e);
}

void check_points(std::string_view text) {
    linsys::TPONTOK points{};
    linsys::Integer n = 0;
    const datatext::Error e = linsys::read_points(text, points, n);
    check_place(e, text);
    if (e) return;
    if (n < linsys::fewest_points || n > linsys::most_points) fail("a point count out of range", e);
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(points[i].X) || !std::isfinite(points[i].Y)) fail("a point not finite", e);
}

void check_functions(std::string_view text) {
    plotting::UserStages stages;
    const datatext::Error e = plotting::read_functions(text, stages);
    check_place(e, text);
    if (e) return;
    if (stages.count < 1 || stages.count > plotting::most_functions) fail("a function count out of range", e);
    for (int k = 0; k < stages.count; ++k) {
        const plotting::UserStage& s = stages.stage[k];
        if (!(s.step > 0) || !(s.descriptor.TOL < s.descriptor.IG) || !(s.descriptor.MIN < s.descriptor.MAX))
            fail("a stage's numbers out of their ranges", e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_system(text);
    check_points(text);
    check_functions(text);
    return 0;
}
