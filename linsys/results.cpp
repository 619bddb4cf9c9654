/*
 * Prints the lines that end a console run: the unknowns with their values, or the singular line
 * followed by whether the system has no solution or infinitely many.
 */
#include "linsys/results.h"

#include <algorithm>
#include <string>
#include <vector>

#include "linsys/paper.h"
#include "linsys/words.h"
#include "platform/cp437.h"
#include "platform/crt.h"

namespace results {

using linsys::paper;

template <class Number>
void list_solution(const linsys::Vector<Number>& x, rt::Integer n, cp437::Text separator) {
    crt::Write(linsys::words::solution);
    crt::WriteLn();
    std::vector<std::string> values;
    // The longest value text, which sets the common field width.
    int width = 0;
    for (rt::Integer i = 1; i <= n; ++i) {
        values.push_back(linsys::number_text(x[i]));
        width = std::max(width, int(values.back().size()));
    }
    // The fixed examples' fields of five widen for a long value alone; on paper every value lines
    // up, a blank before the widest.
    const bool classic = paper.form == linsys::Form::classic;
    for (rt::Integer i = 1; i <= n; ++i) {
        crt::WriteInt(i, 3);
        crt::Write(separator);
        // Outside the classic form each field is width + 1 wide. For example, values "2" and
        // "-7/3" give width 4 and fields of 5: "    2" and " -7/3".
        crt::Write(utf8::Text(linsys::right_aligned(values[i - 1], classic ? 5 : width + 1)));
        crt::WriteLn();
    }
}

// Instantiated for both Real and exact Fraction vectors.
template void list_solution(const linsys::TVEKTOR&, rt::Integer, cp437::Text);
template void list_solution(const linsys::Vector<linsys::Fraction>&, rt::Integer, cp437::Text);

void singular() {
    crt::Write(linsys::words::singular);
    crt::WriteLn();
}

void solutions(linsys::Solutions solutions) {
    // A single solution adds no line after the list.
    if (solutions == linsys::Solutions::one) return;
    crt::Write(solutions == linsys::Solutions::none ? linsys::words::no_solution : linsys::words::infinitely_many);
    crt::WriteLn();
}

}  // namespace results
